# Makes the classes the report's tests read, as izpit's results files, and the
# figures R's psych package (Debian's r-cran-psych) gives for them, which the
# tests compare with to three decimals. The tests need no R: this was run once
# and what it wrote is kept beside it.
#
#     tests/classes/psych.sh      (installs R's psych where it is missing)
#
# Each class NAME gives NAME.csv, the results file, and NAME.expected, its
# figures, a line each, fields separated by tabs:
#
#     learners | questions | mean | median | sd | lowest | highest | reliability | sem  VALUE
#     item    NUMBER NAME CONTROL ASKED FACILITY DISCRIMINATION
#     option  NUMBER NAME CONTROL ANSWER CHOSEN MEAN_SHARE
#
# NA stands for a figure that does not exist (the standard deviation of one
# learner, the reliability of questions everyone answered alike); ANSWER is
# "-" for no answer. The figures:
#   - scores: the number of right answers, an unanswered question counting as
#     wrong; sd over n - 1;
#   - reliability: psych's alpha() of the 0/1 scores (raw_alpha, which is
#     KR-20), when every learner was asked every question, over the
#     questions whose scores vary (alpha() leaves the others out itself);
#     sem = sd * sqrt(1 - reliability);
#   - facility: the share right of the learners asked;
#   - discrimination: alpha()'s r.drop, the corrected item-total
#     correlation; for a bank, whose learners were asked different questions,
#     the correlation of the 0/1 score with the share right of the other
#     questions each learner was asked;
#   - options: how many chose each answer, checked against
#     score.multiple.choice()'s proportions (of those who answered) and its
#     share missing, and the mean share right of the whole test of those who
#     chose it.
#
# The classes:
#   lsat6       psych's lsat6 (bock): Law School Admission Test, section 6,
#               1000 examinees, 5 questions, scored right or wrong (Bock &
#               Lieberman, 1970). The wrong answer is not known: written "B".
#   class25     a class of 25 drawn from a two-parameter logistic model, 12
#               questions of four choices (class25/ holds the test): question
#               3 keyed wrongly (the strong choose C), 5 answered right by all,
#               8 too hard and telling no one apart, 10 answered at random
#               (which a class this small still shows as telling apart, .28);
#               some answers left out.
#   unanswered  8 learners, 4 questions and the control question, which
#               repeats question 1; question 3 answered by no one.
#   allright    6 learners, every answer right: nothing varies.
#   allwrong    6 learners, every answer wrong.
#   onelearner  1 learner.
#   bank        12 learners, each asked 5 of a bank's 10 questions, numbered
#               2 to 11 in their file and named.
suppressPackageStartupMessages(library(psych))
set.seed(29)

letters5 <- c("A", "B", "C", "D", "E")

# The header izpit writes, in English (the code's words) or in Bulgarian (as
# the program shows them); the report reads both.
header <- function(questions, control, bulgarian) {
  if (bulgarian) {
    fixed <- c("\u0414\u0430\u0442\u0430 \u0438 \u0447\u0430\u0441",
               "\u041e\u0442\u043c\u0435\u0441\u0442\u0432\u0430\u043d\u0435 \u043e\u0442 UTC",
               "\u0418\u043c\u0435", "\u0422\u0435\u0441\u0442",
               "\u0424\u0430\u0439\u043b \u043d\u0430 \u0442\u0435\u0441\u0442\u0430",
               "\u0412\u0435\u0440\u0441\u0438\u044f \u043d\u0430 \u0442\u0435\u0441\u0442\u0430",
               "\u0412\u0435\u0440\u043d\u0438", "\u0412\u044a\u043f\u0440\u043e\u0441\u0438",
               "\u041f\u0440\u043e\u0446\u0435\u043d\u0442",
               "\u041f\u0440\u043e\u0432\u0435\u0440\u043a\u0430")
    per <- function(k) c(paste("\u0412\u044a\u043f\u0440\u043e\u0441", k),
                         paste("\u0418\u043c\u0435 \u043d\u0430 \u0432\u044a\u043f\u0440\u043e\u0441", k),
                         paste("\u041e\u0442\u0433\u043e\u0432\u043e\u0440", k),
                         paste("\u0412\u0435\u0440\u0435\u043d", k))
    stopifnot(!control)
    return(c(fixed, unlist(lapply(seq_len(questions), per))))
  }
  fixed <- c("Date and time", "UTC offset", "Name", "Test", "Test file", "Test version",
             "Right", "Questions", "Percent", "Verdict")
  ordinary <- questions - control
  per <- function(k) c(paste("Question", k), paste("Question", k, "name"),
                       paste("Answer", k), paste("Right", k))
  groups <- unlist(lapply(seq_len(ordinary), per))
  if (control)
    groups <- c(groups, "Control question", "Control question name", "Control answer",
                "Control right")
  c(fixed, groups)
}

csvField <- function(x) {
  x <- as.character(x)
  needs <- grepl("[\",\r\n]", x)
  x[needs] <- paste0("\"", gsub("\"", "\"\"", x[needs]), "\"")
  x
}

# A class: for each learner (a row) and each question asked (a column of
# `numbers`), the answer (NA for none, "" for not asked) and the key.
# `asked`: a logical matrix, TRUE where the learner was asked the question.
writeClass <- function(name, title, testFile, version, numbers, names, control, answers, keys,
                       asked, learners, bulgarian = FALSE) {
  questions <- if (all(asked)) ncol(answers) else sum(asked[1, ])
  lines <- paste(csvField(header(questions, control, bulgarian)), collapse = ",")
  for (l in seq_len(nrow(answers))) {
    columns <- which(asked[l, ])
    given <- answers[l, columns]
    right <- !is.na(given) & given == keys[columns]
    total <- length(columns)
    fields <- c(sprintf("2026-03-10 %02d:%02d:%02d", 10 + (l %/% 60) %% 12, l %% 60, (7 * l) %% 60),
                "UTC+02:00", learners[l], title, testFile, version, sum(right), total,
                (sum(right) * 100) %/% total, "")
    for (k in seq_along(columns))
      fields <- c(fields, numbers[columns[k]], names[columns[k]],
                  ifelse(is.na(given[k]), "", given[k]), as.integer(right[k]))
    lines <- c(lines, paste(csvField(fields), collapse = ","))
  }
  text <- enc2utf8(paste0(paste(lines, collapse = "\r\n"), "\r\n"))
  con <- file(paste0(name, ".csv"), "wb")
  writeBin(c(as.raw(c(0xEF, 0xBB, 0xBF)), charToRaw(text)), con)
  close(con)

  # The figures.
  scored <- ifelse(asked, ifelse(is.na(answers), 0, answers == matrix(keys, nrow(answers),
                                                                     ncol(answers), byrow = TRUE)), NA)
  scored <- matrix(as.numeric(scored), nrow(answers))
  rights <- rowSums(scored, na.rm = TRUE)
  totals <- rowSums(asked)
  shares <- rights / totals
  out <- c(sprintf("learners\t%d", nrow(answers)), sprintf("questions\t%d", max(totals)),
           sprintf("mean\t%.6f", mean(rights)), sprintf("median\t%.6f", median(rights)),
           sprintf("sd\t%s", fmt(sd(rights))), sprintf("lowest\t%d", min(rights)),
           sprintf("highest\t%d", max(rights)))

  varies <- apply(scored, 2, function(x) !any(is.na(x)) && length(x) > 1 && var(x) > 0)
  reliability <- NA
  drop <- rep(NA, ncol(scored))
  if (all(asked) && nrow(scored) > 1 && sum(varies) >= 2) {
    a <- suppressWarnings(suppressMessages(alpha(as.data.frame(scored), warnings = FALSE)))
    reliability <- a$total$raw_alpha
    drop[varies] <- a$item.stats$r.drop
  }
  out <- c(out, sprintf("reliability\t%s", fmt(reliability)),
           sprintf("sem\t%s", fmt(sd(rights) * sqrt(1 - reliability))))

  # Answers as psych counts them: numbers for letters.
  responses <- matrix(match(answers, letters5), nrow(answers))
  responses[!asked] <- NA
  keyNumbers <- match(keys, letters5)
  # psych cannot count the answers of a single learner; the counts are then
  # the answers' own.
  mc <- tryCatch(suppressWarnings(score.multiple.choice(keyNumbers, as.data.frame(responses),
                                                        score = TRUE, short = FALSE,
                                                        digits = 12)),
                 error = function(e) NULL)
  for (q in seq_len(ncol(answers))) {
    who <- asked[, q]
    x <- scored[who, q]
    discrimination <- drop[q]
    if (!all(asked) || is.na(reliability)) {
      rest <- ifelse(totals[who] > 1, (rights[who] - x) / (totals[who] - 1), 0)
      discrimination <- if (length(x) > 1 && var(x) > 0 && var(rest) > 0) cor(x, rest) else NA
    }
    control_q <- as.integer(control && q == ncol(answers))
    out <- c(out, sprintf("item\t%d\t%s\t%d\t%d\t%.6f\t%s", numbers[q], names[q], control_q,
                          sum(who), mean(x), fmt(discrimination)))
    answered <- sum(!is.na(responses[who, q]))
    for (o in seq_along(letters5)) {
      choosers <- who & !is.na(responses[, q]) & responses[, q] == o
      chosen <- sum(choosers)
      column <- as.character(o)
      if (!is.null(mc) && answered > 0 && column %in% colnames(mc$item.stats))
        stopifnot(round(mc$item.stats[q, column] * answered) == chosen)
      if (chosen > 0)
        out <- c(out, sprintf("option\t%d\t%s\t%d\t%s\t%d\t%.6f", numbers[q], names[q],
                              control_q, letters5[o], chosen, mean(shares[choosers])))
    }
    missed <- who & is.na(responses[, q])
    # psych's share missing is of every learner, those not asked included.
    if (!is.null(mc))
      stopifnot(round(mc$item.stats[q, "miss"] * nrow(responses)) - sum(!who) == sum(missed))
    if (sum(missed) > 0)
      out <- c(out, sprintf("option\t%d\t%s\t%d\t-\t%d\t%.6f", numbers[q], names[q],
                            control_q, sum(missed), mean(shares[missed])))
  }
  writeLines(out, paste0(name, ".expected"))
}

fmt <- function(x) if (is.na(x)) "NA" else sprintf("%.6f", x)

everyone <- function(learners, questions) matrix(TRUE, learners, questions)
learnerNames <- function(n) sprintf("Learner %02d", seq_len(n))

# Law School Admission Test, section 6.
data(bock)
lsat <- ifelse(lsat6 == 1, "A", "B")
writeClass("lsat6", "LSAT 6", "", "lsat6000", 1:5, rep("", 5), FALSE, lsat, rep("A", 5),
           everyone(1000, 5), learnerNames(1000))

# A class of 25: ability theta, each question's discrimination a and
# difficulty b; a wrong answer falls on the distractors by their pull.
n <- 25
theta <- rnorm(n)
a <- c(1.6, 1.4, 1.8, 1.2, 2.0, 1.3, 1.7, 1.2, 1.4, 0.0, 1.5, 1.3)
b <- c(-0.8, -0.3, 0.2, 0.4, -4.0, 0.0, 0.3, 2.4, -0.2, 0.0, 0.6, 0.1)
keys <- c("A", "B", "A", "C", "B", "C", "A", "B", "C", "C", "A", "C")
pull <- list(c(0, 3, 1, 2), c(2, 0, 1, 1), c(0, 1, 1, 1), c(1, 2, 0, 1), c(1, 0, 1, 1),
             c(1, 2, 0, 1), c(0, 2, 1, 1), c(3, 0, 1, 1), c(1, 1, 0, 2), c(1, 1, 0, 1),
             c(0, 2, 1, 1), c(1, 2, 0, 1))
class25 <- matrix(NA_character_, n, 12)
for (q in 1:12) {
  p <- plogis(a[q] * (theta - b[q]))
  if (q == 10) p <- rep(0.5, n)
  for (l in 1:n) {
    # Question 3: the strong pick C, the keyed A only by chance.
    if (q == 3) {
      class25[l, q] <- if (runif(1) < plogis(1.8 * theta[l])) "C"
                       else sample(c("A", "B", "D"), 1, prob = c(2, 1, 1))
    } else if (runif(1) < p[l]) {
      class25[l, q] <- keys[q]
    } else {
      class25[l, q] <- sample(letters5[1:4], 1, prob = pull[[q]])
    }
    if (runif(1) < 0.04) class25[l, q] <- NA
  }
}
bulgarianNames <- c(
  "\u0410\u043d\u0430 \u0418\u0432\u0430\u043d\u043e\u0432\u0430",
  "\u0411\u043e\u0440\u0438\u0441 \u041f\u0435\u0442\u0440\u043e\u0432",
  "\u0412\u0430\u043d\u044f \u0414\u0438\u043c\u0438\u0442\u0440\u043e\u0432\u0430",
  "\u0413\u0435\u043e\u0440\u0433\u0438 \u0421\u0442\u043e\u044f\u043d\u043e\u0432",
  "\u0414\u0435\u0441\u0438\u0441\u043b\u0430\u0432\u0430 \u041a\u043e\u043b\u0435\u0432\u0430",
  "\u0415\u043c\u0438\u043b \u041d\u0438\u043a\u043e\u043b\u043e\u0432",
  "\u0416\u0430\u043d\u0435\u0442\u0430 \u0413\u0435\u043e\u0440\u0433\u0438\u0435\u0432\u0430",
  "\u0417\u0434\u0440\u0430\u0432\u043a\u043e \u0425\u0440\u0438\u0441\u0442\u043e\u0432",
  "\u0418\u0432\u0430 \u0422\u043e\u0434\u043e\u0440\u043e\u0432\u0430",
  "\u0419\u043e\u0440\u0434\u0430\u043d \u0410\u043d\u0433\u0435\u043b\u043e\u0432",
  "\u041a\u0430\u043b\u0438\u043d\u0430 \u041c\u0430\u0440\u0438\u043d\u043e\u0432\u0430",
  "\u041b\u044e\u0431\u043e\u043c\u0438\u0440 \u0412\u0430\u0441\u0438\u043b\u0435\u0432",
  "\u041c\u0430\u0440\u0438\u044f \u0418\u043b\u0438\u0435\u0432\u0430",
  "\u041d\u0438\u043a\u043e\u043b\u0430\u0439 \u041f\u0430\u0432\u043b\u043e\u0432",
  "\u041e\u0433\u043d\u044f\u043d \u041c\u0438\u0445\u0430\u0439\u043b\u043e\u0432",
  "\u041f\u0435\u0442\u044f \u041a\u0438\u0440\u043e\u0432\u0430",
  "\u0420\u0430\u0434\u043e\u0441\u043b\u0430\u0432 \u0413\u0430\u043d\u0447\u0435\u0432",
  "\u0421\u0438\u043c\u043e\u043d\u0430 \u0410\u0442\u0430\u043d\u0430\u0441\u043e\u0432\u0430",
  "\u0422\u043e\u0434\u043e\u0440 \u0415\u043d\u0435\u0432",
  "\u0423\u043b\u044f\u043d\u0430 \u0421\u0430\u0432\u043e\u0432\u0430",
  "\u0424\u0438\u043b\u0438\u043f \u0419\u043e\u0440\u0434\u0430\u043d\u043e\u0432",
  "\u0425\u0440\u0438\u0441\u0442\u0438\u043d\u0430 \u0421\u043b\u0430\u0432\u043e\u0432\u0430",
  "\u0426\u0432\u0435\u0442\u0430\u043d \u0414\u0435\u043d\u0435\u0432",
  "\u0427\u0430\u0432\u0434\u0430\u0440 \u041b\u0430\u0437\u0430\u0440\u043e\u0432",
  "\u042f\u043d\u0430 \u0411\u043e\u0436\u0438\u043b\u043e\u0432\u0430")
class25Version <- "e0aabc1a" # Test::version() of class25/, which tst_classreport checks
writeClass("class25", "\u0414\u0440\u043e\u0431\u0438 \u0438 \u043f\u0440\u043e\u0446\u0435\u043d\u0442\u0438 \u2013 6. \u043a\u043b\u0430\u0441",
           "class25/questions.gift", class25Version, 1:12, paste0("D", 1:12), FALSE, class25,
           keys, everyone(n, 12), bulgarianNames, bulgarian = TRUE)

# Question 3 answered by no one; the control question repeats question 1.
unanswered <- rbind(c("A", "B", NA, "D", "A"), c("A", "C", NA, "D", "A"),
                    c("B", "B", NA, NA, "B"), c("A", "B", NA, "D", "C"),
                    c(NA, "A", NA, "D", "A"), c("C", "B", NA, "A", "C"),
                    c("A", "B", NA, "B", "A"), c("B", NA, NA, "D", "A"))
writeClass("unanswered", "Unanswered", "", "0000ab12", c(1, 2, 3, 4, 1), rep("", 5), TRUE,
           unanswered, c("A", "B", "C", "D", "A"), everyone(8, 5), learnerNames(8))

writeClass("allright", "All right", "", "0000ab13", 1:4, rep("", 4), FALSE,
           matrix(rep(c("A", "B", "C", "D"), each = 6), 6), c("A", "B", "C", "D"),
           everyone(6, 4), learnerNames(6))
writeClass("allwrong", "All wrong", "", "0000ab14", 1:4, rep("", 4), FALSE,
           matrix(c("B", "C", "D", "A", "B", "C", "A", "A", "A", "A", "D", "C",
                    "B", "B", "B", "A", "A", "A", "C", "C", "C", "B", "B", NA), 6),
           c("A", "B", "C", "D"), everyone(6, 4), learnerNames(6))
writeClass("onelearner", "One learner", "", "0000ab15", 1:4, rep("", 4), FALSE,
           matrix(c("A", "C", "C", NA), 1), c("A", "B", "C", "D"), everyone(1, 4),
           learnerNames(1))

# A bank: each learner asked 5 of 10 questions, in the bank's order.
m <- 12
bankTheta <- rnorm(m)
bankKeys <- sample(letters5[1:4], 10, replace = TRUE)
bankAsked <- t(sapply(seq_len(m), function(l) seq_len(10) %in% sample(10, 5)))
bankAnswers <- matrix(NA_character_, m, 10)
for (l in seq_len(m)) for (q in which(bankAsked[l, ])) {
  bankAnswers[l, q] <- if (runif(1) < plogis(1.5 * (bankTheta[l] - (q - 5.5) / 3))) bankKeys[q]
                       else sample(setdiff(letters5[1:4], bankKeys[q]), 1)
}
writeClass("bank", "Bank", "", "0000ab16", 2:11, sprintf("B-%02d", 2:11), FALSE, bankAnswers,
           bankKeys, bankAsked, learnerNames(m))

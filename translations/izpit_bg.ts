<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>AikenReader</name>
    <message>
        <source>no question text: a question starts with its text, on the line before its choices</source>
        <translation>няма текст на въпроса: въпросът започва с текста си, на реда преди отговорите</translation>
    </message>
    <message>
        <source>no ANSWER: line: the choices are followed by ANSWER: and the letter of the correct choice</source>
        <translation>няма ред ANSWER:: след отговорите стои ANSWER: и буквата на верния отговор</translation>
    </message>
    <message>
        <source>no choices: each choice stands on a line of its own, as A) or A. and its text</source>
        <translation>няма отговори: всеки отговор стои на отделен ред, като A) или A. и текста му</translation>
    </message>
    <message>
        <source>a second choice %1: each choice has a letter of its own</source>
        <translation>втори отговор %1: всеки отговор има своя буква</translation>
    </message>
    <message>
        <source>ANSWER: names no letter</source>
        <translation>ANSWER: не посочва буква</translation>
    </message>
    <message>
        <source>ANSWER: %1 names no choice of this question</source>
        <translation>ANSWER: %1 не посочва отговор на този въпрос</translation>
    </message>
    <message>
        <source>the question has no text</source>
        <translation>въпросът няма текст</translation>
    </message>
    <message>
        <source>an empty choice: write its text, or remove its line</source>
        <translation>празен отговор: напишете текста му или махнете реда му</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>more than %1 questions: a question file holds at most %1</source>
        <translation>повече от %1 въпроса: файлът с въпроси събира най-много %1</translation>
    </message>
</context>
<context>
    <name>BankQuestion</name>
    <message>
        <source>Answer “%1”: %2</source>
        <translation>Отговор „%1“: %2</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Вярно</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Невярно</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>въпрос за есе</translation>
    </message>
    <message>
        <source>a question with a picture for a choice</source>
        <translation>въпрос с картина вместо отговор</translation>
    </message>
    <message>
        <source>Any other answer: %1</source>
        <translation>Всеки друг отговор: %1</translation>
    </message>
    <message>
        <source>fewer than %1 choices: write at least two, one of them right</source>
        <translation>по-малко от %1 отговора: напишете поне два, единият от тях верен</translation>
    </message>
    <message>
        <source>%1 choices, and the window shows at most %2: remove the ones you can spare</source>
        <translation>%1 отговора, а прозорецът показва най-много %2: махнете тези, без които може</translation>
    </message>
    <message>
        <source>a wrong choice with the text of a right one, on line %1: the learner cannot tell them apart, and the program would count it as right; change or remove one of them</source>
        <translation>грешен отговор с текста на верен, този на ред %1: ученикът не може да ги различи, а програмата би го зачела за верен; променете или махнете единия</translation>
    </message>
    <message>
        <source>a choice with the same text as another, on line %1: the learner sees it twice</source>
        <translation>отговор със същия текст като друг, този на ред %1: ученикът го вижда два пъти</translation>
    </message>
    <message>
        <source>fewer than %1 pairs: a matching question pairs at least two items</source>
        <translation>по-малко от %1 двойки: въпросът за съответствие свързва поне два елемента</translation>
    </message>
    <message>
        <source>%1 pairs, and the window shows at most %2: split the question in two</source>
        <translation>%1 двойки, а прозорецът показва най-много %2: разделете въпроса на два</translation>
    </message>
    <message>
        <source>an item with the same text as another, on line %1: the learner sees it twice</source>
        <translation>елемент със същия текст като друг, този на ред %1: ученикът го вижда два пъти</translation>
    </message>
    <message>
        <source>no answer earns the whole mark: write the right answer with = and no weight, or with %100%</source>
        <translation>нито един отговор не носи пълния брой точки: напишете верния отговор с = без тежест или с %100%</translation>
    </message>
    <message>
        <source>no number earns the whole mark: write the right number with = and no weight, or with %100%</source>
        <translation>нито едно число не носи пълния брой точки: напишете вярното число с = без тежест или с %100%</translation>
    </message>
    <message>
        <source>the question is left out: %1</source>
        <translation>въпросът е пропуснат: %1</translation>
    </message>
    <message>
        <source>%1, which izpit cannot grade: it is left out, and the test runs with the other questions</source>
        <translation>%1, какъвто изпит не може да оцени: пропуска се и тестът върви с останалите въпроси</translation>
    </message>
    <message>
        <source>a description, with no answer to give</source>
        <translation>описание, без отговор, който да се даде</translation>
    </message>
    <message>
        <source>the text holds a formula in TeX, between \( and \), \[ and \] or $$ and $$, which izpit shows as written</source>
        <translation>текстът съдържа формула на TeX, между \( и \), \[ и \] или $$ и $$, която изпит показва така, както е написана</translation>
    </message>
    <message>
        <source>the text holds markup that izpit does not show: %1; a link is not followed, a script or style sheet is left out, and the rest shows as plain text</source>
        <translation>текстът съдържа маркировка, която изпит не показва: %1; връзка не се отваря, скрипт или стилове се пропускат, а останалото се показва като обикновен текст</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>The test these results name could not be read: the report shows the questions by their numbers only.</source>
        <translation>Тестът, който тези резултати посочват, не може да бъде прочетен: отчетът показва въпросите само с номерата им.</translation>
    </message>
    <message>
        <source>The test these results name has changed since they were written: the report shows the questions by their numbers only.</source>
        <translation>Тестът, който тези резултати посочват, е променен, откакто са записани: отчетът показва въпросите само с номерата им.</translation>
    </message>
    <message>
        <source>Control question (repeats %1)</source>
        <translation>Контролен въпрос (повтаря %1)</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Въпрос %1</translation>
    </message>
    <message>
        <source>Question %1 (%2)</source>
        <translation>Въпрос %1 (%2)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>без отговор</translation>
    </message>
    <message>
        <source>cannot be told from one learner</source>
        <translation>не може да се определи по един ученик</translation>
    </message>
    <message>
        <source>cannot be told: the learners were asked different questions</source>
        <translation>не може да се определи: учениците са получили различни въпроси</translation>
    </message>
    <message>
        <source>cannot be told: the answers hardly differ</source>
        <translation>не може да се определи: отговорите почти не се различават</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>отлична</translation>
    </message>
    <message>
        <source>good</source>
        <translation>добра</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>приемлива</translation>
    </message>
    <message>
        <source>questionable</source>
        <translation>съмнителна</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>слаба</translation>
    </message>
    <message>
        <source>too low to rely on</source>
        <translation>твърде ниска, за да се разчита на теста</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 от %2 (%3)</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Ученици</translation>
    </message>
    <message>
        <source>Mean score</source>
        <translation>Среден резултат</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Стандартно отклонение</translation>
    </message>
    <message>
        <source>Lowest score</source>
        <translation>Най-нисък резултат</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Най-висок резултат</translation>
    </message>
    <message>
        <source>Reliability (KR-20)</source>
        <translation>Надеждност (KR-20)</translation>
    </message>
    <message>
        <source>Standard error of measurement</source>
        <translation>Стандартна грешка на измерването</translation>
    </message>
    <message>
        <source>Hardest question</source>
        <translation>Най-труден въпрос</translation>
    </message>
    <message>
        <source>%1: %2 right</source>
        <translation>%1: %2 верни</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Въпрос</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Зададен на</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Верни</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Различаване</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Отговор</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Верен отговор</translation>
    </message>
    <message>
        <source>Chosen by</source>
        <translation>Избран от</translation>
    </message>
    <message>
        <source>Their mean score</source>
        <translation>Среден резултат на избралите</translation>
    </message>
    <message>
        <source>right</source>
        <translation>верен</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и час</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 от %2</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>грешен</translation>
    </message>
    <message>
        <source>Control question</source>
        <translation>Контролен въпрос</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Трудност (дял верни)</translation>
    </message>
    <message>
        <source>Chose %1</source>
        <translation>Избрали %1</translation>
    </message>
    <message>
        <source>Mean score of %1</source>
        <translation>Среден резултат на избралите %1</translation>
    </message>
    <message>
        <source>Right or wrong</source>
        <translation>Верен или грешен</translation>
    </message>
</context>
<context>
    <name>ClassStatistics</name>
    <message>
        <source>may be keyed wrongly</source>
        <translation>може би е с грешен ключ</translation>
    </message>
    <message>
        <source>too easy</source>
        <translation>твърде лесен</translation>
    </message>
    <message>
        <source>too hard</source>
        <translation>твърде труден</translation>
    </message>
    <message>
        <source>does not tell strong from weak</source>
        <translation>не отличава силните от слабите</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Показва тази помощ.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Показва версията.</translation>
    </message>
    <message>
        <source>A test with one right answer. Without TEST it shows the built-in test.</source>
        <translation>Тест с един верен отговор. Без ТЕСТ показва вградения тест.</translation>
    </message>
    <message>
        <source>How many questions each run draws from a question bank (%1 to %2; without the option: %3, when the bank has more questions than one run holds).</source>
        <translation>Колко въпроса да изтегля всяко пускане от банка с въпроси (от %1 до %2; без опцията: %3, когато банката има повече въпроси, отколкото събира едно пускане).</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>ТЕСТ</translation>
    </message>
    <message>
        <source>--convert wants a test and the folder to write it to.</source>
        <translation>--convert иска тест и папката, в която да го запише.</translation>
    </message>
    <message>
        <source>--check wants the test to check.</source>
        <translation>--check иска теста, който да провери.</translation>
    </message>
    <message>
        <source>--questions wants a number from %1 to %2, not “%3”.</source>
        <translation>--questions иска брой от %1 до %2, а не „%3“.</translation>
    </message>
    <message>
        <source>Asks the learner&apos;s name before the test and, once it is graded, appends the result to FILE, a CSV table a teacher collects from a class. With --check, tells whether FILE can be written.</source>
        <translation>Пита за името на ученика преди теста и след оценяването добавя резултата към ФАЙЛ – CSV таблица, която учителят събира от класа. С --check казва дали във ФАЙЛ може да се записва.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>--results needs the file to append the results to.</source>
        <translation>--results иска файла, към който да се добавят резултатите.</translation>
    </message>
    <message>
        <source>Checks TEST without opening it: every error and every warning comes out as “file:line: message”; the exit code is 0 when the whole test can run, 3 when it can run with questions left out, and 1 when it cannot.</source>
        <translation>Проверява ТЕСТА, без да го отваря: всяка грешка и всяко предупреждение излиза като „файл:ред: съобщение“; кодът на изход е 0, когато целият тест може да се проведе, 3, когато може да се проведе с пропуснати въпроси, и 1, когато не може.</translation>
    </message>
    <message>
        <source>Writes TEST as the test folder FOLDER (questions.gift, settings.txt, pictures/), for a text editor to go on with; FOLDER comes last.</source>
        <translation>Записва ТЕСТА като папка с тест ПАПКА (questions.gift, settings.txt, pictures/), за да продължи работата с текстов редактор; ПАПКАТА е последна.</translation>
    </message>
    <message>
        <source>A folder with a test (questions.gift, settings.txt, pictures/), the file questions.gift in it, or a file of questions: GIFT, Moodle XML or Aiken. Several make one test of all their questions.</source>
        <translation>Папка с тест (questions.gift, settings.txt, pictures/), файлът questions.gift в нея или файл с въпроси: GIFT, Moodle XML или Aiken. Няколко правят един тест от всичките си въпроси.</translation>
    </message>
    <message>
        <source>[TEST...]</source>
        <translation>[ТЕСТ...]</translation>
    </message>
    <message>
        <source>Opens the report on a class&apos;s results FILE: the class&apos;s scores and marks, how reliable the test was, and every question&apos;s figures; with --save, writes it to a file instead.</source>
        <translation>Отваря отчета за файла с резултатите на клас ФАЙЛ: резултатите и оценките на класа, колко надежден е бил тестът и числата за всеки въпрос; с --save вместо това го записва във файл.</translation>
    </message>
    <message>
        <source>With --report: writes the report to OUT without a window, a PDF file for OUT.pdf, the questions&apos; figures as CSV for OUT.csv.</source>
        <translation>С --report: записва отчета в ИЗХОД без прозорец – PDF файл за ИЗХОД.pdf, числата за въпросите като CSV за ИЗХОД.csv.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>ИЗХОД</translation>
    </message>
    <message>
        <source>With --report: the lowest percents of the marks 3, 4, 5 and 6 (without the option: %1).</source>
        <translation>С --report: най-ниските проценти за оценките 3, 4, 5 и 6 (без опцията: %1).</translation>
    </message>
    <message>
        <source>--save and --marks go with --report.</source>
        <translation>--save и --marks се дават заедно с --report.</translation>
    </message>
    <message>
        <source>--marks wants four percents from 1 to 100, each above the one before, such as %1; not “%2”.</source>
        <translation>--marks иска четири процента от 1 до 100, всеки по-голям от предишния, например %1; а не „%2“.</translation>
    </message>
    <message>
        <source>--report needs the results file to report on.</source>
        <translation>--report иска файла с резултати, за който да е отчетът.</translation>
    </message>
    <message>
        <source>--report reports on a results file: it opens, checks and converts no test.</source>
        <translation>--report прави отчет за файл с резултати: не отваря, не проверява и не преобразува тест.</translation>
    </message>
    <message>
        <source>--save writes a .pdf file (the report) or a .csv file (the questions&apos; figures), not “%1”.</source>
        <translation>--save записва файл .pdf (отчета) или файл .csv (числата за въпросите), а не „%1“.</translation>
    </message>
</context>
<context>
    <name>ContentFolder</name>
    <message numerus="yes">
        <source>%n row(s): the settings file holds exactly %1 rows, one a line</source>
        <translation>
            <numerusform>%n ред: файлът с настройките съдържа точно %1 реда, всеки на отделен ред</numerusform>
            <numerusform>%n реда: файлът с настройките съдържа точно %1 реда, всеки на отделен ред</numerusform>
        </translation>
    </message>
    <message>
        <source>not a folder: pictures holds the question pictures</source>
        <translation>не е папка: в pictures стоят картините на въпросите</translation>
    </message>
    <message>
        <source>a picture for question %1, but the test has questions 1 to %2</source>
        <translation>картина за въпрос %1, а тестът има въпроси от 1 до %2</translation>
    </message>
    <message>
        <source>a second picture for question %1, beside %2</source>
        <translation>втора картина за въпрос %1 освен %2</translation>
    </message>
    <message>
        <source>the consistency switch is %1: the verdict is shown after grading, but only 1 asks the first question again, so it compares nothing; end the row in 1 or 0</source>
        <translation>ключът за проверка на последователността е %1: резултатът от проверката се показва след оценяването, но само при 1 първият въпрос се задава отново, така че няма с какво да се сравни; завършете реда с 1 или 0</translation>
    </message>
    <message>
        <source>phrase mode is on, but the question has no gap _ for the answer: the phrase line puts the chosen answer after the whole question</source>
        <translation>режимът с фраза е включен, но въпросът няма празно място _ за отговора: редът с фразата поставя избрания отговор след целия въпрос</translation>
    </message>
    <message>
        <source>a folder among the pictures: it is not read; a question&apos;s picture stands in pictures itself</source>
        <translation>папка сред картините: не се чете; картината на въпроса стои направо в pictures</translation>
    </message>
    <message>
        <source>no test folder was given: the path is empty</source>
        <translation>не е дадена папка с тест: пътят е празен</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8: the file is not read</source>
        <translation>името на файла не е валиден UTF-8: файлът не се чете</translation>
    </message>
    <message>
        <source>a picture for question %1, but a test has at most %2 questions</source>
        <translation>картина за въпрос %1, а тестът може да има най-много %2 въпроса</translation>
    </message>
    <message>
        <source>%1: %2, %3; the test can run</source>
        <translation>%1: %2, %3; тестът може да се проведе</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n въпрос</numerusform>
            <numerusform>%n въпроса</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n картина</numerusform>
            <numerusform>%n картини</numerusform>
        </translation>
    </message>
    <message>
        <source>the question text does not fit the question box: the learner has to scroll it or read a word broken across two lines</source>
        <translation>текстът на въпроса не се побира в полето за въпроса: ученикът трябва да го превърта или да чете дума, разделена на два реда</translation>
    </message>
    <message>
        <source>the switch row ends in the word “%1”, which counts as 0: end it in the digit 1 to turn the switch on, or in 0 to leave it off</source>
        <translation>редът на ключа завършва с думата „%1“, която се брои за 0: завършете го с цифрата 1, за да включите ключа, или с 0, за да остане изключен</translation>
    </message>
    <message>
        <source>the explanations are on, but the review has no Next and Back of its own (only 1 at the end of this row gives them): the learner can read the review of the first question only; end the row in 1</source>
        <translation>обясненията са включени, но прегледът няма свои бутони „Напред“ и „Назад“ (дава ги само 1 в края на този ред): ученикът може да прочете прегледа само на първия въпрос; завършете реда с 1</translation>
    </message>
    <message>
        <source>no such test folder or question file</source>
        <translation>няма такава папка с тест или файл с въпроси</translation>
    </message>
    <message>
        <source>neither a test folder nor a question file: give a folder, or a file of questions</source>
        <translation>нито папка с тест, нито файл с въпроси: посочете папка или файл с въпроси</translation>
    </message>
    <message>
        <source>Settings - the last digit</source>
        <translation>Настройки - последната цифра</translation>
    </message>
    <message>
        <source>Phrase mode</source>
        <translation>ЧЕО - фраза от 2 части</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation>Проверка за Тото</translation>
    </message>
    <message>
        <source>Explanations in the review</source>
        <translation>Дава описание</translation>
    </message>
    <message>
        <source>Next and Back in the review</source>
        <translation>Дава обяснения</translation>
    </message>
    <message>
        <source>not a question picture, and not read: a picture is a JPEG or a PNG named by its question&apos;s number counted from 1, as in 03.jpg</source>
        <translation>не е картина на въпрос и не се чете: картината е JPEG или PNG с името на номера на въпроса, броено от 1, например 03.jpg</translation>
    </message>
    <message>
        <source>the picture is larger than the limit of %1 bytes</source>
        <translation>картината е по-голяма от границата от %1 байта</translation>
    </message>
    <message>
        <source>the pictures of the file hold more than %1 pixels together, the most that %2 pictures of %3x%3 pixels hold</source>
        <translation>картините във файла имат заедно повече от %1 пиксела, колкото най-много имат %2 картини от %3x%3 пиксела</translation>
    </message>
    <message>
        <source>phrase mode is on, and the phrase line never shows “%1” right after the gap _: leave a blank after the gap</source>
        <translation>режимът с фраза е включен, а редът с фразата никога не показва „%1“ веднага след празното място _: оставете интервал след празното място</translation>
    </message>
    <message>
        <source>no pictures folder, so this is not read: a question&apos;s picture goes in a folder named pictures beside %1</source>
        <translation>няма папка pictures, затова това не се чете: картината на въпрос се слага в папка с името pictures до %1</translation>
    </message>
    <message>
        <source>a text of %1 characters: a text of a question shows at most %2</source>
        <translation>текст от %1 знака: текстът на въпрос показва най-много %2</translation>
    </message>
    <message>
        <source>not read: a test of several files has the settings of the first, %1</source>
        <translation>не се чете: тест от няколко файла има настройките на първия, %1</translation>
    </message>
    <message>
        <source>%1; questions left out: %2</source>
        <translation>%1; пропуснати въпроси: %2</translation>
    </message>
    <message numerus="yes">
        <source> (%n left out)</source>
        <translation>
            <numerusform> (%n пропуснат)</numerusform>
            <numerusform> (%n пропуснати)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a run of this test has %n question(s)%2, the control question included; it needs at least %1</source>
        <translation>
            <numerusform>при провеждане тестът има %n въпрос%2, контролният въпрос включително; нужни са поне %1</numerusform>
            <numerusform>при провеждане тестът има %n въпроса%2, контролният въпрос включително; нужни са поне %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a run of this test has %n question(s)%2; it needs at least %1</source>
        <translation>
            <numerusform>при провеждане тестът има %n въпрос%2; нужни са поне %1</numerusform>
            <numerusform>при провеждане тестът има %n въпроса%2; нужни са поне %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the choice does not fit its answer box, even with the answers one under another across the window: the learner has to scroll it or read a word broken across two lines</source>
        <translation>отговорът не се побира в полето си дори когато отговорите са един под друг през целия прозорец: ученикът трябва да го превърта или да чете дума, разделена на два реда</translation>
    </message>
</context>
<context>
    <name>Diagnostic</name>
    <message>
        <source>warning: </source>
        <translation>предупреждение: </translation>
    </message>
</context>
<context>
    <name>FolderWriter</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 не може да се запише: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>папката %1 не може да се създаде</translation>
    </message>
    <message>
        <source>%1 is there already: give a new folder, or an empty one</source>
        <translation>%1 вече съществува: посочете нова папка или празна</translation>
    </message>
    <message>
        <source>no such folder: %1</source>
        <translation>няма такава папка: %1</translation>
    </message>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>в %1 не може да се пише: %2</translation>
    </message>
    <message>
        <source>cannot replace the empty folder %1</source>
        <translation>празната папка %1 не може да се замени</translation>
    </message>
    <message>
        <source>cannot move the written folder to %1</source>
        <translation>записаната папка не може да се премести в %1</translation>
    </message>
    <message>
        <source>cannot write %1: the disk is full</source>
        <translation>%1 не може да се запише: дискът е пълен</translation>
    </message>
    <message>
        <source>the folder would not read back as the test (%1): nothing was written</source>
        <translation>папката не би се прочела обратно като теста (%1): нищо не е записано</translation>
    </message>
    <message>
        <source>question %1 (line %2) cannot be written as GIFT so that it reads back as it is: nothing was written</source>
        <translation>въпрос %1 (ред %2) не може да се запише на GIFT така, че да се прочете обратно същият: нищо не е записано</translation>
    </message>
    <message>
        <source>the folder would not read back as the test: nothing was written</source>
        <translation>папката не би се прочела обратно като теста: нищо не е записано</translation>
    </message>
</context>
<context>
    <name>GiftReader</name>
    <message>
        <source>the question shows a picture that GIFT does not carry: it is shown without it; Moodle XML carries the pictures</source>
        <translation>въпросът показва картина, която GIFT не пренася: показва се без нея; Moodle XML пренася картините</translation>
    </message>
    <message>
        <source>a blank line ends a question, and this one stands inside an answer block, which goes on to its } at line %1: remove the blank line</source>
        <translation>празен ред завършва въпроса, а този стои вътре в блок с отговори, който продължава до своята } на ред %1: махнете празния ред</translation>
    </message>
    <message>
        <source>a } with no { before it: an answer block is written { ... }; write \} for a brace in a text</source>
        <translation>} без { преди нея: блокът с отговори се пише { ... }; за скоба в текст пишете \}</translation>
    </message>
    <message>
        <source>the answer block is not closed: end it with }</source>
        <translation>блокът с отговори не е затворен: завършете го с }</translation>
    </message>
    <message>
        <source>the question has no text: write it before the {</source>
        <translation>въпросът няма текст: напишете го преди {</translation>
    </message>
    <message>
        <source>the title is not closed: end it with ::</source>
        <translation>заглавието не е затворено: завършете го с ::</translation>
    </message>
    <message>
        <source>{%1} is read as true or false; Moodle reads only {T}, {TRUE}, {F} and {FALSE} so, and this as a short answer: write it in capitals</source>
        <translation>{%1} се чете като вярно или невярно; Moodle чете така само {T}, {TRUE}, {F} и {FALSE}, а това — като кратък отговор: напишете го с главни букви</translation>
    </message>
    <message>
        <source>no right choice: mark the right one with =</source>
        <translation>няма верен отговор: отбележете верния с =</translation>
    </message>
    <message>
        <source>a second right choice: the = in the middle of the line starts a new choice; to write an equals sign in a text, write \=</source>
        <translation>втори верен отговор: знакът = в средата на реда започва нов отговор; за знак за равенство в текст пишете \=</translation>
    </message>
    <message>
        <source>%1 right choices (=), and the question has one: write the others with ~, or, to ask for all of them, write each as ~%50% with weights that add up to 100</source>
        <translation>%1 верни отговора (=), а въпросът има един: пишете другите с ~ или, за да се искат всички, пишете всеки като ~%50% с тежести, които дават общо 100</translation>
    </message>
    <message>
        <source>the choice earns %1% of the mark in Moodle; izpit counts only right and wrong, and counts it wrong</source>
        <translation>в Moodle отговорът носи %1% от точките; изпит брои само вярно и грешно и го брои за грешен</translation>
    </message>
    <message>
        <source>no right choice: mark the right one with =, or give each right one a weight, as in ~%50%</source>
        <translation>няма верен отговор: отбележете верния с = или дайте на всеки верен тежест, например ~%50%</translation>
    </message>
    <message>
        <source>the right choices&apos; weights add up to %1%, not 100%: izpit counts the question right when exactly these choices are chosen</source>
        <translation>тежестите на верните отговори дават общо %1%, а не 100%: изпит брои въпроса за верен, когато са избрани точно тези отговори</translation>
    </message>
    <message>
        <source>an empty choice: write its text, or remove its %1</source>
        <translation>празен отговор: напишете текста му или махнете %1 пред него</translation>
    </message>
    <message>
        <source>a pair without -&gt;: write each pair as =item -&gt; its match</source>
        <translation>двойка без -&gt;: пишете всяка двойка като =елемент -&gt; съответствието му</translation>
    </message>
    <message>
        <source>nothing after -&gt;: write the item&apos;s match after it</source>
        <translation>нищо след -&gt;: напишете след него съответствието на елемента</translation>
    </message>
    <message>
        <source>a # in a match is text, as Moodle reads it: a pair has no feedback of its own</source>
        <translation>знакът # в съответствие е текст, както го чете Moodle: двойката няма собствен коментар</translation>
    </message>
    <message>
        <source>the answer “%1” has no = before it: Moodle reads it as a right answer to type, and so does izpit; write = before it</source>
        <translation>отговорът „%1“ няма = пред себе си: Moodle го чете като верен отговор за писане, и изпит също; напишете = пред него</translation>
    </message>
    <message>
        <source>an empty answer: write it, or remove its =</source>
        <translation>празен отговор: напишете го или махнете = пред него</translation>
    </message>
    <message>
        <source>no number: write the right one after #, as in {#3.14:0.01}</source>
        <translation>няма число: напишете вярното след #, например {#3.14:0.01}</translation>
    </message>
    <message>
        <source>“%1” is not a number: write it as 3.14, a tolerance as 3.14:0.01, a range as 1..5</source>
        <translation>„%1“ не е число: пишете го като 3.14, допуска — като 3.14:0.01, а интервал — като 1..5</translation>
    </message>
    <message>
        <source>a decimal comma, which Moodle does not read: write 3.14 for three point one four</source>
        <translation>десетична запетая, която Moodle не чете: пишете 3.14 за три цяло и четиринадесет стотни</translation>
    </message>
    <message>
        <source>no blank line between this question and the one before: izpit reads them as two, Moodle would read them as one; put a blank line before this one</source>
        <translation>няма празен ред между този въпрос и предишния: изпит ги чете като два, а Moodle би ги прочел като един; сложете празен ред пред този</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>This is a multiple-choice test: every question has exactly one right answer. Every start changes the order of the questions and of the answers.</source>
        <translation>Това е тест с избираем отговор: всеки въпрос има точно един верен отговор. При всяко стартиране редът на въпросите и на отговорите се променя.</translation>
    </message>
    <message>
        <source>Every question has 2 to 5 answers and may have a picture. Above the “Grade” button the upper of the two bars shows how far the test has got, and the lower one, together with the “Answers given” counter, how many questions have been answered.</source>
        <translation>Всеки въпрос има от 2 до 5 отговора и може да има картина. Над бутона „Оценяване“ горната от двете ленти показва докъде е стигнат тестът, а долната заедно с брояча „Въведени отговори“ – на колко въпроса е отговорено.</translation>
    </message>
    <message>
        <source>The window from top to bottom: the “Next” and “Back” buttons for the next and the previous question; the text of the question; the answers, under each of them a button to choose it (“Answer A”, “Answer B” …), which is chosen with a click.</source>
        <translation>Прозорецът отгоре надолу: бутоните „Напред“ и „Назад“ за следващия и предишния въпрос; текстът на въпроса; отговорите, под всеки от тях бутон за избор („Отговор A“, „Отговор B“ …), който се избира с щракване.</translation>
    </message>
    <message>
        <source>Under the choice buttons is the phrase line: the question with the chosen answer in its gap.</source>
        <translation>Под бутоните за избор е редът с фразата: въпросът с избрания отговор на празното място.</translation>
    </message>
    <message>
        <source>The “Answer given:” strip is green when the question on screen has an answer, and red when it has none.</source>
        <translation>Лентата „Въведен отговор:“ е зелена, когато въпросът на екрана има отговор, и червена, когато няма.</translation>
    </message>
    <message>
        <source>Keys: the digits 1–5 (with any keyboard layout) and the Latin letters A–E choose the answer of the same number or letter while the answers can be changed; Page Down and Page Up go to the next and the previous question%1; Tab and Shift+Tab move the focus, and Enter, Return and the space bar press the button in focus. Grading has no key of its own – it is done only with the “Grade” button.</source>
        <translation>Клавиши: цифрите 1–5 (при всяка подредба на клавиатурата) и латинските букви A–E избират отговора със същия номер или буква, докато отговорите могат да се променят; Page Down и Page Up отиват на следващия и на предишния въпрос%1; Tab и Shift+Tab местят фокуса, а Enter, Return и интервалът натискат бутона на фокус. Оценяването няма свой клавиш – то става само с бутона „Оценяване“.</translation>
    </message>
    <message>
        <source>, also in the review after grading</source>
        <translation>, също и при прегледа след оценяването</translation>
    </message>
    <message>
        <source>After grading the button of the chosen answer is green if the answer is right, and red if it is wrong – the button of the right answer is then green. When the question has not been answered, no button is coloured.</source>
        <translation>След оценяването бутонът на избрания отговор е зелен, ако отговорът е верен, и червен, ако е грешен – тогава бутонът на верния отговор е зелен. Когато на въпроса не е отговорено, нито един бутон не е оцветен.</translation>
    </message>
    <message>
        <source>After grading this box shows the explanation of the question on screen, if it has been answered.</source>
        <translation>След оценяването в това поле се показва обяснението на въпроса на екрана, ако на него е отговорено.</translation>
    </message>
    <message>
        <source>After grading the questions are reviewed with the new “Next” and “Back” buttons.</source>
        <translation>След оценяването въпросите се преглеждат с новите бутони „Напред“ и „Назад“.</translation>
    </message>
    <message>
        <source>One of the questions is asked twice. After grading the caption next to the number of answers shows “Check - yes” if the same answer was chosen both times, “Probably!” if the answers differ, and “Partly!” if not every question has been answered.</source>
        <translation>Един от въпросите се задава два пъти. След оценяването надписът до броя на отговорите показва „Проверка - Да“, ако и двата пъти е избран един и същ отговор, „Вероятно!“, ако отговорите се различават, и „Частично!“, ако не на всички въпроси е отговорено.</translation>
    </message>
    <message>
        <source>The “Grade” button shows the result – the number of right answers, the number of questions and the percentage – and after it the answers cannot be changed. While questions are still unanswered, it asks first.</source>
        <translation>Бутонът „Оценяване“ показва резултата – броя на верните отговори, броя на въпросите и процента – и след него отговорите не могат да се променят. Докато има въпроси без отговор, той първо пита.</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus make the window and everything in it larger and smaller, up to twice its size, and Ctrl+0 brings back its usual size.</source>
        <translation>Ctrl+Плюс и Ctrl+Минус уголемяват и смаляват прозореца с всичко в него, до двойния му размер, а Ctrl+0 връща обичайния му размер.</translation>
    </message>
    <message>
        <source>The program is closed with the “Exit” command of the menu; before grading it asks first, as the answers would be lost.</source>
        <translation>Програмата се затваря с командата „Изход“ от менюто; преди оценяването тя първо пита, защото отговорите биха се загубили.</translation>
    </message>
    <message>
        <source>After grading, Ctrl+S saves the review – every question with its answers and marks – as a PDF file, and Ctrl+P prints it.</source>
        <translation>След оценяването Ctrl+S запазва прегледа – всеки въпрос с отговорите и отбелязванията – като PDF файл, а Ctrl+P го отпечатва.</translation>
    </message>
    <message>
        <source>This is a test whose questions have one right answer, unless a question says otherwise. Every start changes the order of the questions and of the answers.</source>
        <translation>Това е тест, в който всеки въпрос има един верен отговор, освен ако въпросът не казва друго. При всяко стартиране редът на въпросите и на отговорите се променя.</translation>
    </message>
    <message>
        <source>A question that says “Choose all the right answers” has a box to tick under each answer (“Answer A” …): tick every right answer. It counts as right only with every right answer ticked and no other; a click or the same keys take a tick back.</source>
        <translation>Въпрос, който казва „Изберете всички верни отговора“, има под всеки отговор квадратче за отметка („Отговор A“ …): отметнете всеки верен отговор. Той се брои за верен само когато са отметнати всички верни и нито един друг; щракване или същите клавиши махат отметката.</translation>
    </message>
    <message>
        <source>A question with a line in the place of the answers asks you to type the answer on it. Capitals do not matter unless the question&apos;s author says so, nor blanks before, after or between the words.</source>
        <translation>Въпрос с ред на мястото на отговорите иска да напишете отговора на него. Главните букви нямат значение, освен ако авторът на въпроса не е казал друго, нито интервалите преди, след и между думите.</translation>
    </message>
    <message>
        <source>A question that asks for a number takes it on the same line, with a decimal comma or point (3,14 or 3.14); a number within the author&apos;s margin counts as right.</source>
        <translation>Въпрос, който иска число, го приема на същия ред, с десетична запетая или точка (3,14 или 3.14); число в границите, които авторът е допуснал, се брои за вярно.</translation>
    </message>
    <message>
        <source>A matching question shows its items in the answer boxes, with a list under each: choose from it the item&apos;s match. It counts as right only with every match right. The digits 1–5 and the letters A–E go to the list of the same number or letter, and the arrow keys choose in it.</source>
        <translation>Въпросът за съответствие показва елементите си в полетата за отговори, с по един списък под всеки: изберете от него съответствието на елемента. Той се брои за верен само когато всички съответствия са верни. Цифрите 1–5 и буквите A–E отиват в списъка със същия номер или буква, а стрелките избират в него.</translation>
    </message>
</context>
<context>
    <name>InputFolder</name>
    <message>
        <source>the folder is missing</source>
        <translation>папката липсва</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>файлът липсва</translation>
    </message>
    <message>
        <source>a symbolic link: a test folder is read from its own files only</source>
        <translation>символна връзка: от папката с тест се четат само нейните собствени файлове</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>не е папка</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не е обикновен файл</translation>
    </message>
    <message>
        <source>the folder cannot be read: no permission to read it</source>
        <translation>папката не може да се прочете: няма право за четене</translation>
    </message>
    <message>
        <source>the file cannot be read: no permission to read it</source>
        <translation>файлът не може да се прочете: няма право за четене</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>папката не може да се прочете: %1</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>файлът не може да се прочете: %1</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 bytes</source>
        <translation>файлът е по-голям от границата от %1 байта</translation>
    </message>
</context>
<context>
    <name>KeepReview</name>
    <message>
        <source>Save the review as PDF</source>
        <translation>Запазване на прегледа като PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF файлове (*.pdf)</translation>
    </message>
    <message>
        <source>The review was not saved</source>
        <translation>Прегледът не е запазен</translation>
    </message>
    <message>
        <source>The review could not be saved as “%1”: %2</source>
        <translation>Прегледът не може да се запази като „%1“: %2</translation>
    </message>
    <message>
        <source>Print the review</source>
        <translation>Отпечатване на прегледа</translation>
    </message>
</context>
<context>
    <name>MarkScale</name>
    <message>
        <source>Fair 3</source>
        <translation>Среден 3</translation>
    </message>
    <message>
        <source>Good 4</source>
        <translation>Добър 4</translation>
    </message>
    <message>
        <source>Very good 5</source>
        <translation>Много добър 5</translation>
    </message>
    <message>
        <source>Excellent 6</source>
        <translation>Отличен 6</translation>
    </message>
    <message>
        <source>Poor 2</source>
        <translation>Слаб 2</translation>
    </message>
</context>
<context>
    <name>MoodleXmlReader</name>
    <message>
        <source>not a Moodle XML quiz: the file holds &lt;%1&gt;, not &lt;quiz&gt;</source>
        <translation>не е Moodle XML с въпроси: файлът съдържа &lt;%1&gt;, а не &lt;quiz&gt;</translation>
    </message>
    <message>
        <source>no &lt;quiz&gt; element: the file holds no questions</source>
        <translation>няма елемент &lt;quiz&gt;: файлът не съдържа въпроси</translation>
    </message>
    <message>
        <source>the question has no text</source>
        <translation>въпросът няма текст</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is neither a JPEG nor a PNG: the question is shown without it</source>
        <translation>картината „%1“ не е нито JPEG, нито PNG: въпросът се показва без нея</translation>
    </message>
    <message>
        <source>the question shows the picture &quot;%1&quot;, which the file does not hold: the question is shown without it</source>
        <translation>въпросът показва картината „%1“, която я няма във файла: въпросът се показва без нея</translation>
    </message>
    <message>
        <source>the question shows %1 pictures; the window shows only the first, &quot;%2&quot;</source>
        <translation>въпросът показва %1 картини; прозорецът показва само първата, „%2“</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; is not valid base64</source>
        <translation>файлът „%1“ не е валиден base64</translation>
    </message>
    <message>
        <source>the fraction &quot;%1&quot; is not a number</source>
        <translation>оценката „%1“ не е число</translation>
    </message>
    <message>
        <source>no correct answer: the correct answer has fraction=&quot;100&quot;</source>
        <translation>няма верен отговор: верният отговор е с fraction=&quot;100&quot;</translation>
    </message>
    <message>
        <source>a true/false answer is true or false, not &quot;%1&quot;</source>
        <translation>отговорът на въпрос „вярно/невярно“ е true или false, а не „%1“</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>въпрос за есе</translation>
    </message>
    <message>
        <source>a description, with no answer to give</source>
        <translation>описание, без отговор, който да се даде</translation>
    </message>
    <message>
        <source>an embedded answers (cloze) question</source>
        <translation>въпрос с вградени отговори (cloze)</translation>
    </message>
    <message>
        <source>a drag and drop into text question</source>
        <translation>въпрос с плъзгане и пускане в текст</translation>
    </message>
    <message>
        <source>a drag and drop onto image question</source>
        <translation>въпрос с плъзгане и пускане върху картина</translation>
    </message>
    <message>
        <source>a drag and drop markers question</source>
        <translation>въпрос с плъзгане на маркери</translation>
    </message>
    <message>
        <source>a select missing words question</source>
        <translation>въпрос с избор на липсващи думи</translation>
    </message>
    <message>
        <source>a calculated question</source>
        <translation>изчислителен въпрос</translation>
    </message>
    <message>
        <source>a simple calculated question</source>
        <translation>прост изчислителен въпрос</translation>
    </message>
    <message>
        <source>a calculated multichoice question</source>
        <translation>изчислителен въпрос с избор</translation>
    </message>
    <message>
        <source>a random short-answer matching question</source>
        <translation>въпрос за случайни съответствия от кратки отговори</translation>
    </message>
    <message>
        <source>a random question</source>
        <translation>случаен въпрос</translation>
    </message>
    <message>
        <source>an ordering question</source>
        <translation>въпрос за подреждане</translation>
    </message>
    <message>
        <source>a gapfill question</source>
        <translation>въпрос за попълване на празни места (gapfill)</translation>
    </message>
    <message>
        <source>no right answer: give each right answer a fraction above 0</source>
        <translation>няма верен отговор: дайте на всеки верен отговор дял над 0</translation>
    </message>
    <message>
        <source>the right answers&apos; fractions add up to %1, not 100: izpit counts the question right when exactly these answers are chosen</source>
        <translation>дяловете на верните отговори дават общо %1, а не 100: изпит брои въпроса за верен, когато са избрани точно тези отговори</translation>
    </message>
    <message>
        <source>a second answer with fraction 100, and the question has one correct answer: to ask for all of them, allow several answers in Moodle and give each a share of 100</source>
        <translation>втори отговор с дял 100, а въпросът има един верен отговор: за да се искат всички, разрешете в Moodle няколко отговора и дайте на всеки част от 100</translation>
    </message>
    <message>
        <source>the answer earns %1% of the mark in Moodle; izpit counts only right and wrong, and counts it wrong</source>
        <translation>в Moodle отговорът носи %1% от точките; изпит брои само вярно и грешно и го брои за грешен</translation>
    </message>
    <message>
        <source>an empty answer: write its text, or remove it</source>
        <translation>празен отговор: напишете текста му или го махнете</translation>
    </message>
    <message>
        <source>the question has units, which izpit does not read: the learner types the number alone</source>
        <translation>въпросът има мерни единици, които изпит не чете: ученикът пише само числото</translation>
    </message>
    <message>
        <source>“%1” is not a number</source>
        <translation>„%1“ не е число</translation>
    </message>
    <message>
        <source>an item without its match: write the match in its &lt;answer&gt;</source>
        <translation>елемент без съответствие: напишете съответствието в неговия &lt;answer&gt;</translation>
    </message>
    <message>
        <source>the question names more than %1 pictures of its own; the window shows one</source>
        <translation>въпросът назовава повече от %1 свои картини; прозорецът показва една</translation>
    </message>
    <message>
        <source>the answer shows a picture, and izpit shows only the question&apos;s: the answer is shown without it</source>
        <translation>отговорът показва картина, а izpit показва само картината на въпроса: отговорът се показва без нея</translation>
    </message>
    <message>
        <source>the feedback shows a picture, and izpit shows only the question&apos;s: the feedback is shown without it</source>
        <translation>коментарът показва картина, а izpit показва само картината на въпроса: коментарът се показва без нея</translation>
    </message>
</context>
<context>
    <name>MoodleXmlReader::MoodleXmlReader</name>
    <message>
        <source>a question of a kind izpit does not know (type “%1” in the file)</source>
        <translation>въпрос от вид, който изпит не познава (тип „%1“ във файла)</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Your name</source>
        <translation>Вашето име</translation>
    </message>
    <message>
        <source>Write your name. It goes with your result to your teacher.</source>
        <translation>Напишете името си. То ще стигне до учителя заедно с резултата ви.</translation>
    </message>
    <message>
        <source>Start the test</source>
        <translation>Към теста</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>The test starts once you have written your name.</source>
        <translation>Тестът започва, щом напишете името си.</translation>
    </message>
</context>
<context>
    <name>NumericalKey</name>
    <message>
        <source>%1 ± %2</source>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>any number</source>
        <translation>всяко число</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal separator the learner reads numbers with.</extracomment>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>%1x%2 pixels: the picture is too large; the limit is %3x%3 pixels</source>
        <translation>%1x%2 пиксела: картината е твърде голяма; границата е %3x%3 пиксела</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s): a JPEG picture is decoded scan by scan, and one with more than %1 takes too long to decode; save it again as an ordinary JPEG</source>
        <translation>
            <numerusform>%n сканиране: JPEG картината се разчита сканиране по сканиране и такава с повече от %1 се разчита твърде дълго; запишете я отново като обикновен JPEG</numerusform>
            <numerusform>%n сканирания: JPEG картината се разчита сканиране по сканиране и такава с повече от %1 се разчита твърде дълго; запишете я отново като обикновен JPEG</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s) of %1x%2 pixels: the picture would take too long to decode; save it again as an ordinary JPEG</source>
        <translation>
            <numerusform>%n сканиране на %1x%2 пиксела: картината би се разчитала твърде дълго; запишете я отново като обикновен JPEG</numerusform>
            <numerusform>%n сканирания на %1x%2 пиксела: картината би се разчитала твърде дълго; запишете я отново като обикновен JPEG</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture is damaged and does not decode whole (the decoder says: %1)</source>
        <translation>картината е повредена и не се разчита цялата (декодерът съобщава: %1)</translation>
    </message>
    <message>
        <source>%1x%2 pixels: larger than the picture box of %3x%4, so the picture is shown reduced to %5x%6; draw it at the box&apos;s size to show it sharp</source>
        <translation>%1x%2 пиксела: по-голяма от полето за картина %3x%4, затова картината се показва намалена до %5x%6; начертайте я в размера на полето, за да е ясна</translation>
    </message>
    <message>
        <source>not a readable JPEG or PNG picture</source>
        <translation>не е четима картина JPEG или PNG</translation>
    </message>
    <message>
        <source>not a readable %1 picture</source>
        <translation>не е четима картина %1</translation>
    </message>
    <message>
        <source>the picture is cut short: its %1 data ends before the end of the picture</source>
        <translation>картината е отрязана: данните ѝ %1 свършват преди края на картината</translation>
    </message>
    <message>
        <source>%1x%2 pixels of %3 bits a channel: the picture is too large; at %3 bits a channel the limit is %4 pixels in all, or save it at 8 bits a channel</source>
        <translation>%1x%2 пиксела с по %3 бита на канал: картината е твърде голяма; при %3 бита на канал границата е общо %4 пиксела, или я запишете с 8 бита на канал</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>the file is larger than the limit of %1 bytes</source>
        <translation>файлът е по-голям от границата от %1 байта</translation>
    </message>
</context>
<context>
    <name>RefusalBox</name>
    <message>
        <source>Izpit</source>
        <translation>Изпит</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more error(s)</source>
        <translation>
            <numerusform>… и още %n грешка</numerusform>
            <numerusform>… и още %n грешки</numerusform>
        </translation>
    </message>
    <message>
        <source>The test in “%1” cannot be opened:</source>
        <translation>Тестът в „%1“ не може да се отвори:</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Class report: %1</source>
        <translation>Отчет за класа: %1</translation>
    </message>
    <message>
        <source>Results file: %1</source>
        <translation>Файл с резултати: %1</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Тест: %1</translation>
    </message>
    <message>
        <source>Graded from %1 to %2</source>
        <translation>Оценени от %1 до %2</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Класът</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Показател</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Верни отговори</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Ученици</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Оценки</translation>
    </message>
    <message>
        <source>Fair 3 from %1%, Good 4 from %2%, Very good 5 from %3%, Excellent 6 from %4%.</source>
        <translation>Среден 3 от %1%, Добър 4 от %2%, Много добър 5 от %3%, Отличен 6 от %4%.</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Questions to look at</source>
        <translation>Въпроси за преглед</translation>
    </message>
    <message>
        <source>None: no question&apos;s figures warn of anything.</source>
        <translation>Няма: числата на никой въпрос не предупреждават за нищо.</translation>
    </message>
    <message>
        <source>The questions</source>
        <translation>Въпросите</translation>
    </message>
    <message>
        <source>Asked: %1; right: %2; discrimination: %3</source>
        <translation>Зададен на: %1; верни: %2; различаване: %3</translation>
    </message>
    <message>
        <source>The learners</source>
        <translation>Учениците</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Отчет за класа</translation>
    </message>
    <message>
        <source>%1 – class report</source>
        <translation>%1 – отчет за класа</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Class report</source>
        <translation>Отчет за класа</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message numerus="yes">
        <source>%1 – %n learner(s)</source>
        <translation>
            <numerusform>%1 – %n ученик</numerusform>
            <numerusform>%1 – %n ученици</numerusform>
        </translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Тест:</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Класът</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Въпросите</translation>
    </message>
    <message>
        <source>&amp;Learners</source>
        <translation>&amp;Учениците</translation>
    </message>
    <message>
        <source>The class in figures</source>
        <translation>Класът в числа</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Класът</translation>
    </message>
    <message>
        <source>Questions to look at, the most urgent first</source>
        <translation>Въпроси за преглед, най-спешните първи</translation>
    </message>
    <message>
        <source>Enter opens the question.</source>
        <translation>Enter отваря въпроса.</translation>
    </message>
    <message>
        <source>Questions to look at</source>
        <translation>Въпроси за преглед</translation>
    </message>
    <message>
        <source>Chart of the scores</source>
        <translation>Диаграма на резултатите</translation>
    </message>
    <message>
        <source>How many learners answered each number of questions right; the table below the chart holds the same numbers.</source>
        <translation>Колко ученици са отговорили вярно на всеки брой въпроси; таблицата под диаграмата съдържа същите числа.</translation>
    </message>
    <message>
        <source>Learners by the number of right answers</source>
        <translation>Ученици по брой верни отговори</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Резултати</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Оценки</translation>
    </message>
    <message>
        <source>%1 from, in percent</source>
        <translation>%1 от, в проценти</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 от</translation>
    </message>
    <message>
        <source>Learners by mark</source>
        <translation>Ученици по оценки</translation>
    </message>
    <message>
        <source>The questions</source>
        <translation>Въпросите</translation>
    </message>
    <message>
        <source>The question&apos;s answers</source>
        <translation>Отговорите на въпроса</translation>
    </message>
    <message>
        <source>The learners</source>
        <translation>Учениците</translation>
    </message>
    <message>
        <source>The learner&apos;s answers</source>
        <translation>Отговорите на ученика</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Запази като PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печат…</translation>
    </message>
    <message>
        <source>Questions as CSV…</source>
        <translation>Въпросите като CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Class report – %1</source>
        <translation>Отчет за класа – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the file were left out:</source>
        <translation>
            <numerusform>%n ред от файла е пропуснат:</numerusform>
            <numerusform>%n реда от файла са пропуснати:</numerusform>
        </translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Показател</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Верни отговори</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Ученици</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>The answers of %1</source>
        <translation>Отговорите на %1</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Запазване на отчета като PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF файлове (*.pdf)</translation>
    </message>
    <message>
        <source>The report was not saved</source>
        <translation>Отчетът не е запазен</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”: %2</source>
        <translation>Отчетът не може да се запази като „%1“: %2</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Отпечатване на отчета</translation>
    </message>
    <message>
        <source>%1 – questions</source>
        <translation>%1 – въпроси</translation>
    </message>
    <message>
        <source>Save the questions&apos; figures as CSV</source>
        <translation>Запазване на числата за въпросите като CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV файлове (*.csv)</translation>
    </message>
    <message>
        <source>The questions were not saved</source>
        <translation>Въпросите не са запазени</translation>
    </message>
    <message>
        <source>The questions&apos; figures could not be saved as “%1”: %2</source>
        <translation>Числата за въпросите не може да се запазят като „%1“: %2</translation>
    </message>
    <message>
        <source>No question chosen</source>
        <translation>Не е избран въпрос</translation>
    </message>
</context>
<context>
    <name>ResultsFailureBox</name>
    <message>
        <source>The result was not saved</source>
        <translation>Резултатът не е записан</translation>
    </message>
    <message>
        <source>Your result was not saved in the results file.

%1

Try again, or save it in another file and tell your teacher where.</source>
        <translation>Резултатът ви не е записан във файла с резултатите.

%1

Опитайте отново или го запишете в друг файл и кажете на учителя къде.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Опитай отново</translation>
    </message>
    <message>
        <source>Save elsewhere…</source>
        <translation>Запиши другаде…</translation>
    </message>
    <message>
        <source>Do not save</source>
        <translation>Не записвай</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Папката „%1“ не съществува.</translation>
    </message>
    <message>
        <source>You have no permission to write to “%1”.</source>
        <translation>Нямате право да записвате в „%1“.</translation>
    </message>
    <message>
        <source>The disk that holds “%1” is full.</source>
        <translation>Дискът, на който е „%1“, е пълен.</translation>
    </message>
    <message>
        <source>Another program has been writing to “%1” for too long.</source>
        <translation>Друга програма записва в „%1“ твърде дълго.</translation>
    </message>
    <message>
        <source>Cannot write to “%1”: %2.</source>
        <translation>Не може да се запише в „%1“: %2.</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>заключващият файл не може да се създаде</translation>
    </message>
    <message>
        <source>“%1” is not an ordinary file (a link, a pipe or a device stands there), so nothing is written to it; it should be removed.</source>
        <translation>„%1“ не е обикновен файл (там стои връзка, канал или устройство), затова в него нищо не се записва; трябва да се премахне.</translation>
    </message>
    <message>
        <source>“%1” holds results in another form, written by an earlier version of the program or for a test with another number of questions. It is left as it is: save this result in a new file, such as “%2”.</source>
        <translation>„%1“ съдържа резултати от друг вид, записани от по-стара версия на програмата или за тест с друг брой въпроси. Той остава какъвто е: запишете този резултат в нов файл, например „%2“.</translation>
    </message>
</context>
<context>
    <name>ResultsReader</name>
    <message>
        <source>“%1” does not exist.</source>
        <translation>„%1“ не съществува.</translation>
    </message>
    <message>
        <source>“%1” is not a file.</source>
        <translation>„%1“ не е файл.</translation>
    </message>
    <message>
        <source>“%1” is larger than a results file can be (%2 MB).</source>
        <translation>„%1“ е по-голям, отколкото може да бъде файл с резултати (%2 MB).</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation>„%1“ не може да бъде прочетен: %2.</translation>
    </message>
    <message>
        <source>“%1” is not a results file of this version of the program: its first line is not the header the program writes. A file of an earlier version does not name the questions, and cannot be reported on.</source>
        <translation>„%1“ не е файл с резултати от тази версия на програмата: първият му ред не е заглавният ред, който програмата пише. Файл от по-стара версия не назовава въпросите и по него не може да се направи отчет.</translation>
    </message>
    <message>
        <source>the line is cut short inside quotes</source>
        <translation>редът е прекъснат в кавички</translation>
    </message>
    <message>
        <source>the line has %1 fields where the header has %2</source>
        <translation>редът има %1 полета, а заглавният ред – %2</translation>
    </message>
    <message>
        <source>its date, time or score is not as the program writes them</source>
        <translation>датата, часът или резултатът му не са такива, каквито програмата ги пише</translation>
    </message>
    <message>
        <source>its question %1 is not as the program writes it</source>
        <translation>въпрос %1 в него не е такъв, какъвто програмата го пише</translation>
    </message>
    <message>
        <source>its score is not the number of its right answers</source>
        <translation>резултатът му не е броят на верните му отговори</translation>
    </message>
</context>
<context>
    <name>ResultsRecord</name>
    <message>
        <source>Date and time</source>
        <translation>Дата и час</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Test file</source>
        <translation>Файл на теста</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Верни</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Въпроси</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Въпрос %1</translation>
    </message>
    <message>
        <source>Control question</source>
        <translation>Контролен въпрос</translation>
    </message>
    <message>
        <source>UTC offset</source>
        <translation>Отместване от UTC</translation>
    </message>
    <message>
        <source>Test version</source>
        <translation>Версия на теста</translation>
    </message>
    <message>
        <source>Question %1 name</source>
        <translation>Име на въпрос %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Отговор %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>Верен %1</translation>
    </message>
    <message>
        <source>Control question name</source>
        <translation>Име на контролния въпрос</translation>
    </message>
    <message>
        <source>Control answer</source>
        <translation>Контролен отговор</translation>
    </message>
    <message>
        <source>Control right</source>
        <translation>Верен контролен</translation>
    </message>
</context>
<context>
    <name>ResultsSaver</name>
    <message>
        <source>Save the result in another file</source>
        <translation>Запис на резултата в друг файл</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV файлове (*.csv)</translation>
    </message>
</context>
<context>
    <name>ReviewDocument</name>
    <message>
        <source>Date and time:</source>
        <translation>Дата и час:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Резултат:</translation>
    </message>
    <message>
        <source>Consistency check:</source>
        <translation>Проверка:</translation>
    </message>
    <message>
        <source>right</source>
        <translation>верен</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>грешен</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>без отговор</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Въпрос %1 от %2</translation>
    </message>
    <message>
        <source>No answer given!</source>
        <translation>Няма въведен отговор!</translation>
    </message>
    <message>
        <source>Explanation:</source>
        <translation>Обяснение:</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Typed:</source>
        <translation>Написано:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Вярно:</translation>
    </message>
    <message>
        <source>right: %1</source>
        <translation>вярно: %1</translation>
    </message>
</context>
<context>
    <name>RichText</name>
    <message>
        <source>sub %1</source>
        <translation>долен индекс %1</translation>
    </message>
    <message>
        <source>sup %1</source>
        <translation>горен индекс %1</translation>
    </message>
    <message>
        <source>crossed out %1</source>
        <translation>зачеркнато %1</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>Learners</source>
        <translation>Ученици</translation>
    </message>
    <message>
        <source>Learners by the number of right answers</source>
        <translation>Ученици по брой верни отговори</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Верни отговори</translation>
    </message>
</context>
<context>
    <name>TestRun</name>
    <message>
        <source>Check - yes</source>
        <translation>Проверка - Да</translation>
    </message>
    <message>
        <source>Probably!</source>
        <translation>Вероятно!</translation>
    </message>
    <message>
        <source>Partly!</source>
        <translation>Частично!</translation>
    </message>
    <message>
        <source>chosen, right</source>
        <translation>избран, верен</translation>
    </message>
    <message>
        <source>chosen, wrong</source>
        <translation>избран, грешен</translation>
    </message>
    <message>
        <source>right</source>
        <translation>верен</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Choose all the right answers. The answer counts as right only with every right answer chosen and no other.</source>
        <translation>Изберете всички верни отговора. Отговорът се брои за верен само когато са избрани всички верни и нито един друг.</translation>
    </message>
    <message>
        <source>Choose the match of every item from its list. The answer counts as right only with every match right.</source>
        <translation>Изберете от списъка съответствието на всеки елемент. Отговорът се брои за верен само когато всички съответствия са верни.</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>%1 - Izpit: a test with one right answer</source>
        <translation>%1 - Изпит: тест с един верен отговор</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Title of the test</source>
        <translation>Заглавие на теста</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Text of the question asked</source>
        <translation>Текст на задавания въпрос</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Въпрос</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Отговор %1</translation>
    </message>
    <message>
        <source>Answer given: </source>
        <translation>Въведен отговор: </translation>
    </message>
    <message>
        <source>When an answer is chosen, the whole phrase is shown here.</source>
        <translation>При посочен отговор се извежда цялата фраза.</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Фраза</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Оценяване</translation>
    </message>
    <message>
        <source>Answers given: </source>
        <translation>Въведени отговори: </translation>
    </message>
    <message>
        <source>Toto: </source>
        <translation>Тото: </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Резултат: </translation>
    </message>
    <message>
        <source>Help and explanations</source>
        <translation>Помощ и обяснения</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Няма отговор</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Има отговор</translation>
    </message>
    <message>
        <source>For more information visit %1.</source>
        <translation>За повече информация посетете %1.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Верен</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Грешен</translation>
    </message>
    <message>
        <source>No answer given</source>
        <translation>Няма въведен отговор</translation>
    </message>
    <message>
        <source>No answer given!</source>
        <translation>Няма въведен отговор!</translation>
    </message>
    <message>
        <source>The question has no drawing</source>
        <translation>Въпросът няма чертеж</translation>
    </message>
    <message>
        <source>Drawing for the question</source>
        <translation>Чертеж към въпроса</translation>
    </message>
    <message>
        <source>Answers given: %1/%2</source>
        <translation>Въведени отговори: %1/%2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Въпрос %1 от %2</translation>
    </message>
    <message>
        <source>Answered: %1 of %2</source>
        <translation>Отговорени: %1 от %2</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Отговори</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) have no answer. Grade?</source>
        <translation>
            <numerusform>%n въпрос няма отговор. Оценяване?</numerusform>
            <numerusform>%n въпроса нямат отговор. Оценяване?</numerusform>
        </translation>
    </message>
    <message>
        <source>The answers will be lost. Exit?</source>
        <translation>Отговорите ще бъдат загубени. Изход?</translation>
    </message>
    <message>
        <source>Answer %1: not chosen</source>
        <translation>Отговор %1: не е избран</translation>
    </message>
    <message>
        <source>Question %1 of %2, not answered: %3</source>
        <translation>Въпрос %1 от %2, без отговор: %3</translation>
    </message>
    <message>
        <source>Question %1 of %2, right answer: %3</source>
        <translation>Въпрос %1 от %2, верен отговор: %3</translation>
    </message>
    <message>
        <source>Question %1 of %2, wrong answer: %3</source>
        <translation>Въпрос %1 от %2, грешен отговор: %3</translation>
    </message>
    <message>
        <source>Question %1 of %2, answered: %3</source>
        <translation>Въпрос %1 от %2, отговорен: %3</translation>
    </message>
    <message>
        <source>Chosen answer %1: %2</source>
        <translation>Избран отговор %1: %2</translation>
    </message>
    <message>
        <source>Review: Ctrl+S saves it as a PDF file, Ctrl+P prints it.</source>
        <translation>Преглед: Ctrl+S го запазва като PDF файл, Ctrl+P го отпечатва.</translation>
    </message>
    <message>
        <source>Answer %1: %2</source>
        <translation>Отговор %1: %2</translation>
    </message>
    <message>
        <source>Answer %1: not chosen, %2</source>
        <translation>Отговор %1: не е избран, %2</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Вашият отговор</translation>
    </message>
    <message>
        <source>What to write</source>
        <translation>Какво да напишете</translation>
    </message>
    <message>
        <source>Match for %1</source>
        <translation>Съответствие за %1</translation>
    </message>
    <message>
        <source>Your answer, a number</source>
        <translation>Вашият отговор, число</translation>
    </message>
    <message>
        <source>Type a number on the line above, with a decimal comma or point: 3,14 or 3.14.</source>
        <translation>Напишете число на реда горе, с десетична запетая или точка: 3,14 или 3.14.</translation>
    </message>
    <message>
        <source>Type your answer on the line above.</source>
        <translation>Напишете отговора си на реда горе.</translation>
    </message>
    <message>
        <source>Right answers: %1</source>
        <translation>Верни отговори: %1</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Елемент %1</translation>
    </message>
    <message>
        <source>(choose)</source>
        <translation>(изберете)</translation>
    </message>
    <message>
        <source>→ %1</source>
        <translation>→ %1</translation>
    </message>
    <message>
        <source>Item %1: no match chosen</source>
        <translation>Елемент %1: не е избрано съответствие</translation>
    </message>
    <message>
        <source>Item %1: %2</source>
        <translation>Елемент %1: %2</translation>
    </message>
    <message>
        <source>%1 – right match: %2</source>
        <translation>%1 – вярно съответствие: %2</translation>
    </message>
    <message>
        <source>Ticked answer %1: %2</source>
        <translation>Отметнат отговор %1: %2</translation>
    </message>
    <message>
        <source>Answer %1 not ticked: %2</source>
        <translation>Отговор %1 не е отметнат: %2</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Мащаб %1 %</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Запазено: %1</translation>
    </message>
    <message>
        <source>right answer</source>
        <translation>верен отговор</translation>
    </message>
    <message>
        <source>wrong answer</source>
        <translation>грешен отговор</translation>
    </message>
    <message>
        <source>Item %1, %2: %3</source>
        <translation>Елемент %1, %2: %3</translation>
    </message>
    <message>
        <source>Item %1, %2: no match</source>
        <translation>Елемент %1, %2: без съответствие</translation>
    </message>
</context>
<context>
    <name>Utf8Text</name>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>текстът не е валиден UTF-8</translation>
    </message>
</context>
<context>
    <name>XmlSource</name>
    <message>
        <source>the file says its text is in %1, but the text is UTF-8: it is read as UTF-8; write encoding=&quot;UTF-8&quot; in its first line</source>
        <translation>файлът казва, че текстът му е в %1, но текстът е UTF-8: чете се като UTF-8; напишете encoding=&quot;UTF-8&quot; в първия му ред</translation>
    </message>
    <message>
        <source>the text is not valid %1</source>
        <translation>текстът не е валиден %1</translation>
    </message>
    <message>
        <source>more than %1 bytes without markup: no text of a question file is that long, and a picture&apos;s base64 is shorter</source>
        <translation>повече от %1 байта без маркировка: никой текст на файл с въпроси не е толкова дълъг, а base64 на картина е по-кратък</translation>
    </message>
    <message>
        <source>a document type declaration (&lt;!DOCTYPE ...&gt;): a question file has none, and it is not read</source>
        <translation>декларация на типа на документа (&lt;!DOCTYPE ...&gt;): файлът с въпроси няма такава и не се чете</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep: the elements of a question file are nested a few deep</source>
        <translation>елементи, вложени един в друг на повече от %1 нива: елементите на файл с въпроси са вложени на няколко нива</translation>
    </message>
    <message>
        <source>more than %1 elements: a file of the most questions a question file holds has far fewer</source>
        <translation>повече от %1 елемента: файл с най-многото въпроси, които файлът с въпроси събира, има много по-малко</translation>
    </message>
    <message>
        <source>more than %1 attributes on one element</source>
        <translation>повече от %1 атрибута на един елемент</translation>
    </message>
    <message>
        <source>more than %1 attributes: a file of the most questions a question file holds has far fewer</source>
        <translation>повече от %1 атрибута: файл с най-многото въпроси, които файлът с въпроси събира, има много по-малко</translation>
    </message>
    <message>
        <source>a text of more than %1 characters: no text of a question is that long</source>
        <translation>текст от повече от %1 знака: никой текст на въпрос не е толкова дълъг</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>неправилен XML: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>See %1 --help.</source>
        <translation>Вижте %1 --help.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written to %1.</source>
        <translation>
            <numerusform>Записан е %n въпрос в %1.</numerusform>
            <numerusform>Записани са %n въпроса в %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each run asks %n question(s) drawn from them afresh.</source>
        <translation>
            <numerusform>Всяко пускане задава %n въпрос, изтеглен наново от тях.</numerusform>
            <numerusform>Всяко пускане задава %n въпроса, изтеглени наново от тях.</numerusform>
        </translation>
    </message>
    <message>
        <source>results can be written here</source>
        <translation>тук могат да се записват резултати</translation>
    </message>
    <message>
        <source>“%1” holds no results yet.</source>
        <translation>„%1“ все още не съдържа резултати.</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Отчет за класа</translation>
    </message>
</context>
</TS>

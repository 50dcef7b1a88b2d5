// moodlebank FILE [QUESTIONS [PICTURES]]
//
// Writes a Moodle XML question bank as Moodle exports one: QUESTIONS
// multiple-choice questions (500 unless given) in HTML with feedback on each
// answer, the first PICTURES of them (50 unless given) with a picture of the
// picture box's size inside, every tenth a JPEG and the others PNG. A FILE
// whose name ends in .gift gets the same questions in GIFT, which holds no
// pictures. For timing how a large bank opens; see README.md here.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

QByteArray picture(int number, const char *format)
{
    QImage image(225, 137, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(number * 37 % 360, 60, 240));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(20, 120, 200, 120);
    painter.drawLine(20, 120, 20 + number % 180, 15);
    painter.drawText(QRect(0, 0, 225, 137), Qt::AlignCenter, QString::number(number));
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

QByteArray question(int number, bool withPicture)
{
    const QByteArray n = QByteArray::number(number);
    const bool jpeg = number % 10 == 0;
    const QByteArray name = "чертеж-" + n + (jpeg ? ".jpg" : ".png");
    QByteArray text =
        "<p>Въпрос " + n + ": колко е " + n + " + " + n + "? Формулата е x<sup>2</sup>.</p>";
    QByteArray files;
    if (withPicture) {
        text += "<p><img src=\"@@PLUGINFILE@@/" + name.toPercentEncoding() +
                "\" alt=\"\" width=\"225\" height=\"137\"></p>";
        files = "      <file name=\"" + name + "\" path=\"/\" encoding=\"base64\">" +
                picture(number, jpeg ? "JPEG" : "PNG").toBase64() + "</file>\n";
    }
    QByteArray xml =
        "<!-- question: " + n +
        "  -->\n  <question type=\"multichoice\">\n"
        "    <name>\n      <text>Въпрос " +
        n +
        "</text>\n    </name>\n"
        "    <questiontext format=\"html\">\n      <text><![CDATA[" +
        text + "]]></text>\n" + files +
        "    </questiontext>\n"
        "    <generalfeedback format=\"html\">\n      <text><![CDATA[<p>Удвояване.</p>]]></text>\n"
        "    </generalfeedback>\n    <single>true</single>\n"
        "    <shuffleanswers>true</shuffleanswers>\n";
    for (int a = 0; a < 4; ++a) {
        xml += "    <answer fraction=\"" + QByteArray(a == 0 ? "100" : "0") +
               "\" format=\"html\">\n"
               "      <text><![CDATA[<p>" +
               QByteArray::number(2 * number + a) +
               "</p>]]></text>\n"
               "      <feedback format=\"html\">\n        <text><![CDATA[<p>" +
               QByteArray(a == 0 ? "Вярно." : "Не.") +
               "</p>]]></text>\n      </feedback>\n"
               "    </answer>\n";
    }
    return xml + "  </question>\n";
}

// The same question in GIFT, as Moodle exports it: the HTML marked as such,
// and GIFT's own characters escaped.
QByteArray giftQuestion(int number)
{
    const QByteArray n = QByteArray::number(number);
    QByteArray gift = "// question: " + n + "\n::Въпрос " + n + "::[html]<p>Въпрос " + n +
                      "\\: колко е " + n + " + " + n + "? Формулата е x<sup>2</sup>.</p>{\n";
    for (int a = 0; a < 4; ++a) {
        gift += QByteArray(a == 0 ? "\t=" : "\t~") + "<p>" + QByteArray::number(2 * number + a) +
                "</p>#<p>" + QByteArray(a == 0 ? "Вярно." : "Не.") + "</p>\n";
    }
    return gift + "\t####<p>Удвояване.</p>\n}\n\n";
}

QByteArray giftBank(int questions)
{
    QByteArray gift = "$CATEGORY: $course$/top/Default for Банка/Голяма банка\n\n";
    for (int q = 1; q <= questions; ++q)
        gift += giftQuestion(q);
    return gift;
}

QByteArray xmlBank(int questions, int pictures)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
                     "  <question type=\"category\">\n    <category>\n"
                     "      <text>$course$/top/Default for Банка/Голяма банка</text>\n"
                     "    </category>\n  </question>\n";
    for (int q = 1; q <= questions; ++q)
        xml += question(q, q <= pictures);
    return xml + "</quiz>\n";
}

} // namespace

int main(int argc, char *argv[])
{
    // Text on the pictures needs the fonts a GUI application finds.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fputs("moodlebank FILE [QUESTIONS [PICTURES]]\n", stderr);
        return 2;
    }
    const int questions = arguments.value(2, QStringLiteral("500")).toInt();
    const int pictures = arguments.value(3, QStringLiteral("50")).toInt();
    const QByteArray bank = arguments.at(1).endsWith(QLatin1String(".gift"))
                                ? giftBank(questions)
                                : xmlBank(questions, pictures);
    QFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly) || file.write(bank) != bank.size()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}

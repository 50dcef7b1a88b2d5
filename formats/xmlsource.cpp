#include "xmlsource.h"

#include "utf8text.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// How the bytes of a file encode its text, by their first bytes: a byte
// order mark, or XML's "<" in two or four bytes; else an encoding in which
// "<" is one byte, as UTF-8 is.
struct Encoded
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype byteOrderMark = 0;
};

Encoded encodedAs(QByteArrayView data)
{
    using E = QStringConverter;
    const auto starts = [data](const char *bytes, qsizetype size) {
        return data.startsWith(QByteArrayView(bytes, size));
    };
    if (data.startsWith(Utf8Text::ByteOrderMark))
        return {E::Utf8, Utf8Text::ByteOrderMark.size()};
    if (starts("\xFF\xFE\0\0", 4))
        return {E::Utf32LE, 4};
    if (starts("\0\0\xFE\xFF", 4))
        return {E::Utf32BE, 4};
    if (starts("\xFF\xFE", 2))
        return {E::Utf16LE, 2};
    if (starts("\xFE\xFF", 2))
        return {E::Utf16BE, 2};
    if (starts("\0\0\0<", 4))
        return {E::Utf32BE, 0};
    if (starts("<\0\0\0", 4))
        return {E::Utf32LE, 0};
    if (data.size() >= 2 && data[0] == '\0' && data[1] != '\0')
        return {E::Utf16BE, 0};
    if (data.size() >= 2 && data[0] != '\0' && data[1] == '\0')
        return {E::Utf16LE, 0};
    return {};
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The encoding the XML declaration at the start of `text` names, if any.
QString declaredEncoding(QByteArrayView text)
{
    if (!text.startsWith("<?xml"))
        return {};
    static const QRegularExpression encoding(
        u"^<\\?xml[^>]*\\sencoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"_s);
    return encoding.match(QString::fromLatin1(text.first(qMin(text.size(), qsizetype(200)))))
        .captured(1);
}

bool namesUtf8(const QString &encoding)
{
    return encoding.compare(u"UTF-8"_s, Qt::CaseInsensitive) == 0 ||
           encoding.compare(u"UTF8"_s, Qt::CaseInsensitive) == 0;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

} // namespace

bool XmlSource::recognises(const QByteArray &data)
{
    const Encoded encoded = encodedAs(data);
    const QByteArrayView bytes = QByteArrayView(data).sliced(encoded.byteOrderMark);
    if (encoded.encoding == QStringConverter::Utf8)
        return bytes.trimmed().startsWith('<');
    // Enough to come to the first character past the blanks a hand leaves.
    QStringDecoder decoder(encoded.encoding);
    return QString(decoder(bytes.first(qMin(bytes.size(), qsizetype(4096)))))
        .trimmed()
        .startsWith(u'<');
}

XmlSource::XmlSource(const QString &path, const QByteArray &data) : m_path(path)
{
    const Encoded encoded = encodedAs(data);
    const QByteArrayView bytes = QByteArrayView(data).sliced(encoded.byteOrderMark);
    if (encoded.encoding == QStringConverter::Utf8)
        readBytes(bytes);
    else
        readWide(bytes, encoded.encoding);
}

// Text in which "<" is one byte: UTF-8 unless its declaration names another
// encoding, which the parser then decodes. Text in UTF-8 whose declaration
// names another encoding was saved again by an editor that left the
// declaration as it was: decoded in that other one, it would show the
// learner nonsense.
void XmlSource::readBytes(QByteArrayView bytes)
{
    // XML has its declaration first; a blank line before it, as a hand may
    // leave, is let go, and the lines are counted all the same.
    const qsizetype blanks = std::find_if_not(bytes.begin(), bytes.end(), isBlank) - bytes.begin();
    m_linesBefore = int(std::count(bytes.begin(), bytes.begin() + blanks, '\n'));
    const QByteArrayView text = bytes.sliced(blanks);
    const QString declared = declaredEncoding(text);
    if (declared.isEmpty() || namesUtf8(declared)) {
        if (const int line = Utf8Text::firstInvalidLine(text); line > 0) {
            m_fault = Utf8Text::invalid(m_path, m_linesBefore + line);
            return;
        }
        start(text, std::nullopt);
    } else if (isAscii(text) || !text.isValidUtf8()) {
        start(text, std::nullopt);
    } else {
        m_warnings.append(Diagnostic{
            m_path, m_linesBefore + 1,
            tr("the file says its text is in %1, but the text is UTF-8: it is read as UTF-8; "
               "write encoding=\"UTF-8\" in its first line")
                .arg(declared),
            Diagnostic::Severity::Warning});
        start(text, QString::fromUtf8(text));
    }
}

// UTF-16 or UTF-32: decoded here, and given to the parser as text, whatever
// its declaration says.
void XmlSource::readWide(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        const qsizetype bad = text.indexOf(QChar::ReplacementCharacter);
        refuse(int(text.first(qMax(bad, qsizetype(0))).count(u'\n')) + 1,
               tr("the text is not valid %1")
                   .arg(QString::fromLatin1(QStringConverter::nameForEncoding(encoding))));
        return;
    }
    const qsizetype blanks =
        std::find_if_not(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }) -
        text.begin();
    m_linesBefore = int(text.first(blanks).count(u'\n'));
    const QString rest = text.sliced(blanks);
    start(rest.toUtf8(), rest);
}

// `bytes` are walked as the parser will read them; the parser is given
// `decoded` when the text was decoded here, else the bytes themselves.
void XmlSource::start(QByteArrayView bytes, const std::optional<QString> &decoded)
{
    walk(bytes);
    if (m_fault)
        return;
    // Moodle's files use no namespaces, and the names are read as written.
    m_xml.setNamespaceProcessing(false);
    if (decoded)
        m_xml.addData(*decoded);
    else
        m_xml.addData(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

void XmlSource::refuse(int line, const QString &message)
{
    m_fault = Diagnostic{m_path, m_linesBefore + line, message};
}

// The markup of the file, walked once and told from its delimiters alone,
// so that the parser is never given a file past a bound: its own work on a
// long name or text, many attributes or deep nesting grows faster than the
// file, and reading an element's text as it does nests as deep as the
// elements. A file that is not well-formed is the parser's to tell.
void XmlSource::walk(QByteArrayView bytes)
{
    enum class State { Text, Tag, Value, EndTag, Comment, CData, Instruction };
    State state = State::Text;
    int line = 1;
    qsizetype piece = 0; // where the bytes without markup began
    int pieceLine = 1;
    int depth = 0;
    int attributesHere = 0;
    qsizetype elements = 0;
    qsizetype attributes = 0;
    char quote = 0;
    const auto startsAt = [bytes](qsizetype i, const char *s) {
        return bytes.sliced(i).startsWith(s);
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The bytes up to the next that can change the state, at once.
        const char wanted = state == State::Text    ? '<'
                            : state == State::Value ? quote
                            : state == State::Tag   ? '\0'
                                                    : '>';
        if (wanted) {
            const char *found = static_cast<const char *>(
                std::memchr(bytes.data() + i, wanted, size_t(bytes.size() - i)));
            const qsizetype next = found ? found - bytes.data() : bytes.size();
            line += int(std::count(bytes.begin() + i, bytes.begin() + next, '\n'));
            i = next;
        }
        if (i - piece > MaxRunBytes) {
            refuse(pieceLine, tr("more than %1 bytes without markup: no text of a question file is "
                                 "that long, and a picture's base64 is shorter")
                                  .arg(MaxRunBytes));
            return;
        }
        if (i >= bytes.size())
            break;
        const char c = bytes[i];
        if (c == '\n')
            ++line;
        const State before = state;
        switch (state) {
        case State::Text:
            if (startsAt(i, "<!--")) {
                state = State::Comment;
                i += 3;
            } else if (startsAt(i, "<![CDATA[")) {
                state = State::CData;
                i += 8;
            } else if (startsAt(i, "<!")) {
                refuse(line, tr("a document type declaration (<!DOCTYPE ...>): a question file "
                                "has none, and it is not read"));
                return;
            } else if (startsAt(i, "<?")) {
                state = State::Instruction;
            } else if (startsAt(i, "</")) {
                state = State::EndTag;
            } else {
                state = State::Tag;
                attributesHere = 0;
                if (++depth > MaxDepth) {
                    refuse(line, tr("elements nested more than %1 deep: the elements of a "
                                    "question file are nested a few deep")
                                     .arg(MaxDepth));
                    return;
                }
                if (++elements > MaxMarkup) {
                    refuse(line, tr("more than %1 elements: a file of the most questions a "
                                    "question file holds has far fewer")
                                     .arg(MaxMarkup));
                    return;
                }
            }
            break;
        case State::Tag:
            if (c == '"' || c == '\'') {
                quote = c;
                state = State::Value;
            } else if (c == '=') {
                if (++attributesHere > MaxAttributes) {
                    refuse(line, tr("more than %1 attributes on one element").arg(MaxAttributes));
                    return;
                }
                if (++attributes > MaxMarkup) {
                    refuse(line, tr("more than %1 attributes: a file of the most questions a "
                                    "question file holds has far fewer")
                                     .arg(MaxMarkup));
                    return;
                }
            } else if (c == '>') {
                if (bytes[i - 1] == '/')
                    --depth;
                state = State::Text;
            }
            break;
        case State::Value:
            state = State::Tag;
            break;
        case State::EndTag:
            if (c == '>') {
                depth = qMax(depth - 1, 0);
                state = State::Text;
            }
            break;
        case State::Comment:
        case State::CData:
        case State::Instruction:
            if (c == '>' && bytes.first(i).endsWith(state == State::Comment ? "--"
                                                    : state == State::CData ? "]]"
                                                                            : "?"))
                state = State::Text;
            break;
        }
        if (state != before) {
            piece = i + 1;
            pieceLine = line;
        }
    }
}

QString XmlSource::readElementText(qsizetype cap)
{
    QString text;
    for (int depth = 1; depth > 0;) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            if (text.size() + m_xml.text().size() > cap) {
                m_xml.raiseError(tr("a text of more than %1 characters: no text of a question is "
                                    "that long")
                                     .arg(cap));
                return {};
            }
            text += m_xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Invalid:
            return {};
        default:
            break;
        }
    }
    return text;
}

QString XmlSource::errorMessage() const
{
    if (m_xml.error() == QXmlStreamReader::CustomError)
        return m_xml.errorString();
    return tr("not well-formed XML: %1").arg(m_xml.errorString());
}

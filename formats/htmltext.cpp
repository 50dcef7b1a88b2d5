#include "htmltext.h"

#include "markdowntext.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString LineBreak = u"\r\n"_s;

// HTML's own whitespace; a no-break space is a character like any other.
bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameChar(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u':' ||
           c == u'.';
}

// The named entities teachers' texts use: markup, typography, Latin-1, Greek
// and mathematics. An unknown name stays as written.
const QHash<QString, char32_t> &namedEntities()
{
    static const QHash<QString, char32_t> entities = [] {
        QHash<QString, char32_t> table = {
            {u"amp"_s, U'&'},      {u"lt"_s, U'<'},       {u"gt"_s, U'>'},
            {u"quot"_s, U'"'},     {u"apos"_s, U'\''},    {u"nbsp"_s, 0xA0},
            {u"ensp"_s, 0x2002},   {u"emsp"_s, 0x2003},   {u"thinsp"_s, 0x2009},
            {u"zwnj"_s, 0x200C},   {u"zwj"_s, 0x200D},    {u"lrm"_s, 0x200E},
            {u"rlm"_s, 0x200F},    {u"ndash"_s, 0x2013},  {u"mdash"_s, 0x2014},
            {u"lsquo"_s, 0x2018},  {u"rsquo"_s, 0x2019},  {u"sbquo"_s, 0x201A},
            {u"ldquo"_s, 0x201C},  {u"rdquo"_s, 0x201D},  {u"bdquo"_s, 0x201E},
            {u"dagger"_s, 0x2020}, {u"Dagger"_s, 0x2021}, {u"bull"_s, 0x2022},
            {u"hellip"_s, 0x2026}, {u"permil"_s, 0x2030}, {u"prime"_s, 0x2032},
            {u"Prime"_s, 0x2033},  {u"lsaquo"_s, 0x2039}, {u"rsaquo"_s, 0x203A},
            {u"oline"_s, 0x203E},  {u"frasl"_s, 0x2044},  {u"euro"_s, 0x20AC},
            {u"trade"_s, 0x2122},  {u"larr"_s, 0x2190},   {u"uarr"_s, 0x2191},
            {u"rarr"_s, 0x2192},   {u"darr"_s, 0x2193},   {u"harr"_s, 0x2194},
            {u"lArr"_s, 0x21D0},   {u"uArr"_s, 0x21D1},   {u"rArr"_s, 0x21D2},
            {u"dArr"_s, 0x21D3},   {u"hArr"_s, 0x21D4},   {u"forall"_s, 0x2200},
            {u"part"_s, 0x2202},   {u"exist"_s, 0x2203},  {u"empty"_s, 0x2205},
            {u"nabla"_s, 0x2207},  {u"isin"_s, 0x2208},   {u"notin"_s, 0x2209},
            {u"ni"_s, 0x220B},     {u"prod"_s, 0x220F},   {u"sum"_s, 0x2211},
            {u"minus"_s, 0x2212},  {u"lowast"_s, 0x2217}, {u"radic"_s, 0x221A},
            {u"prop"_s, 0x221D},   {u"infin"_s, 0x221E},  {u"ang"_s, 0x2220},
            {u"and"_s, 0x2227},    {u"or"_s, 0x2228},     {u"cap"_s, 0x2229},
            {u"cup"_s, 0x222A},    {u"int"_s, 0x222B},    {u"there4"_s, 0x2234},
            {u"sim"_s, 0x223C},    {u"cong"_s, 0x2245},   {u"asymp"_s, 0x2248},
            {u"ne"_s, 0x2260},     {u"equiv"_s, 0x2261},  {u"le"_s, 0x2264},
            {u"ge"_s, 0x2265},     {u"sub"_s, 0x2282},    {u"sup"_s, 0x2283},
            {u"nsub"_s, 0x2284},   {u"sube"_s, 0x2286},   {u"supe"_s, 0x2287},
            {u"oplus"_s, 0x2295},  {u"otimes"_s, 0x2297}, {u"perp"_s, 0x22A5},
            {u"sdot"_s, 0x22C5},   {u"lceil"_s, 0x2308},  {u"rceil"_s, 0x2309},
            {u"lfloor"_s, 0x230A}, {u"rfloor"_s, 0x230B}, {u"lang"_s, 0x2329},
            {u"rang"_s, 0x232A},   {u"loz"_s, 0x25CA},    {u"spades"_s, 0x2660},
            {u"clubs"_s, 0x2663},  {u"hearts"_s, 0x2665}, {u"diams"_s, 0x2666},
            {u"OElig"_s, 0x152},   {u"oelig"_s, 0x153},   {u"Scaron"_s, 0x160},
            {u"scaron"_s, 0x161},  {u"Yuml"_s, 0x178},    {u"fnof"_s, 0x192},
            {u"circ"_s, 0x2C6},    {u"tilde"_s, 0x2DC},   {u"thetasym"_s, 0x3D1},
            {u"upsih"_s, 0x3D2},   {u"piv"_s, 0x3D6},     {u"weierp"_s, 0x2118},
            {u"image"_s, 0x2111},  {u"real"_s, 0x211C},   {u"alefsym"_s, 0x2135},
            {u"crarr"_s, 0x21B5},
        };
        // Latin-1, from U+00A1 on, in the order of the code points.
        const char *const latin1[] = {
            "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
            "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",
            "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",
            "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
            "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave",
            "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",
            "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash",
            "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave",
            "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave",
            "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
            "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash",
            "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
        char32_t code = 0xA1;
        for (const char *name : latin1)
            table.insert(QString::fromLatin1(name), code++);
        // Greek, capitals and small letters alike; final sigma and the gap
        // at U+03A2 have no capital.
        const char *const greek[] = {
            "Alpha", "Beta",   "Gamma",   "Delta", "Epsilon", "Zeta",    "Eta",  "Theta", "Iota",
            "Kappa", "Lambda", "Mu",      "Nu",    "Xi",      "Omicron", "Pi",   "Rho",   nullptr,
            "Sigma", "Tau",    "Upsilon", "Phi",   "Chi",     "Psi",     "Omega"};
        code = 0x391;
        for (const char *name : greek) {
            if (name) {
                table.insert(QString::fromLatin1(name), code);
                QString small = QString::fromLatin1(name);
                small[0] = small[0].toLower();
                table.insert(small, code + 0x20);
            }
            ++code;
        }
        table.insert(u"sigmaf"_s, 0x3C2);
        return table;
    }();
    return entities;
}

// The Unicode superscript or subscript of a character, where Unicode has one.
std::optional<QChar> raised(QChar c, bool super)
{
    static const QString plain = u"0123456789+-\u2212=()"_s;
    static const QString supers = u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079"
                                  u"\u207A\u207B\u207B\u207C\u207D\u207E"_s;
    static const QString subs = u"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089"
                                u"\u208A\u208B\u208B\u208C\u208D\u208E"_s;
    static const QString superLetters = u"ni"_s;
    static const QString superLetterForms = u"\u207F\u2071"_s;
    static const QString subLetters = u"aeoxhklmnpst"_s;
    static const QString subLetterForms =
        u"\u2090\u2091\u2092\u2093\u2095\u2096\u2097\u2098\u2099\u209A\u209B\u209C"_s;
    if (const qsizetype i = plain.indexOf(c); i >= 0)
        return (super ? supers : subs)[i];
    const QString &letters = super ? superLetters : subLetters;
    if (const qsizetype i = letters.indexOf(c); i >= 0)
        return (super ? superLetterForms : subLetterForms)[i];
    return std::nullopt;
}

// The text written in <sub> or <sup>, raised or lowered when every character
// of it can be; otherwise as it stands, which reads better than half of it.
QString raisedText(const QString &text, bool super)
{
    QString out;
    for (const QChar c : text) {
        const std::optional<QChar> form = raised(c, super);
        if (!form)
            return text;
        out += *form;
    }
    return out;
}

// The elements that are tags in text that is not HTML proper.
bool isHtmlElement(const QString &name)
{
    static const QSet<QString> elements = {
        u"a"_s,      u"abbr"_s,       u"address"_s,  u"article"_s, u"aside"_s,      u"b"_s,
        u"big"_s,    u"blockquote"_s, u"br"_s,       u"caption"_s, u"center"_s,     u"cite"_s,
        u"code"_s,   u"col"_s,        u"colgroup"_s, u"dd"_s,      u"del"_s,        u"dfn"_s,
        u"div"_s,    u"dl"_s,         u"dt"_s,       u"em"_s,      u"figcaption"_s, u"figure"_s,
        u"font"_s,   u"footer"_s,     u"h1"_s,       u"h2"_s,      u"h3"_s,         u"h4"_s,
        u"h5"_s,     u"h6"_s,         u"header"_s,   u"hr"_s,      u"i"_s,          u"img"_s,
        u"ins"_s,    u"kbd"_s,        u"li"_s,       u"main"_s,    u"mark"_s,       u"nav"_s,
        u"ol"_s,     u"p"_s,          u"pre"_s,      u"q"_s,       u"s"_s,          u"samp"_s,
        u"script"_s, u"section"_s,    u"small"_s,    u"span"_s,    u"strike"_s,     u"strong"_s,
        u"style"_s,  u"sub"_s,        u"sup"_s,      u"table"_s,   u"tbody"_s,      u"td"_s,
        u"tfoot"_s,  u"th"_s,         u"thead"_s,    u"tr"_s,      u"tt"_s,         u"u"_s,
        u"ul"_s,     u"var"_s};
    return elements.contains(name);
}

// Elements that stand on lines of their own.
bool isBlock(const QString &name)
{
    static const QSet<QString> blocks = {
        u"address"_s, u"article"_s, u"aside"_s, u"blockquote"_s, u"caption"_s,    u"center"_s,
        u"dd"_s,      u"div"_s,     u"dl"_s,    u"dt"_s,         u"figcaption"_s, u"figure"_s,
        u"footer"_s,  u"h1"_s,      u"h2"_s,    u"h3"_s,         u"h4"_s,         u"h5"_s,
        u"h6"_s,      u"header"_s,  u"hr"_s,    u"main"_s,       u"nav"_s,        u"p"_s,
        u"pre"_s,     u"section"_s, u"table"_s, u"tr"_s};
    return blocks.contains(name);
}

// Where a text next holds a needle, from a place on: remembered, so that
// asked again from a place no further than what it found, it answers without
// searching. Markup that is not closed is looked at from every "<" after it;
// searched once, the text is read once.
class NextOf
{
public:
    NextOf(QStringView text, QStringView needle, Qt::CaseSensitivity cs = Qt::CaseSensitive)
        : m_text(text), m_needle(needle), m_cs(cs)
    {
    }

    // Where the needle starts at `from` or after it; -1 when it does not.
    qsizetype from(qsizetype from)
    {
        if (from < m_searchedFrom || from > m_found) {
            m_searchedFrom = from;
            m_found = m_text.indexOf(m_needle, from, m_cs);
            if (m_found < 0)
                m_found = m_text.size();
        }
        return m_found < m_text.size() ? m_found : -1;
    }

private:
    QStringView m_text;
    QStringView m_needle;
    Qt::CaseSensitivity m_cs;
    qsizetype m_searchedFrom = -1;
    qsizetype m_found = -1; // the text's size when there is none
};

// The elements whose meaning only their markup carries, which izpit does not
// show: a link is not followed, a script or style sheet is left out, a
// formula or a form or a player shows its text only. Spans, fonts and
// paragraphs of the author's are left out silently: they only set how text
// looks, which the window's design does.
bool isUnshown(const QString &name)
{
    static const QSet<QString> unshown = {u"a"_s,     u"audio"_s,  u"button"_s,   u"canvas"_s,
                                          u"embed"_s, u"form"_s,   u"iframe"_s,   u"input"_s,
                                          u"math"_s,  u"object"_s, u"script"_s,   u"select"_s,
                                          u"style"_s, u"svg"_s,    u"textarea"_s, u"video"_s};
    return unshown.contains(name);
}

// The style an element gives the text inside it, 0 for none.
int styleOf(const QString &name)
{
    static const QHash<QString, int> styles = {
        {u"b"_s, TextRun::Bold},    {u"strong"_s, TextRun::Bold},   {u"i"_s, TextRun::Italic},
        {u"em"_s, TextRun::Italic}, {u"u"_s, TextRun::Underline},   {u"ins"_s, TextRun::Underline},
        {u"s"_s, TextRun::Strike},  {u"strike"_s, TextRun::Strike}, {u"del"_s, TextRun::Strike},
        {u"sub"_s, TextRun::Sub},   {u"sup"_s, TextRun::Super}};
    return styles.value(name);
}

struct Tag
{
    QString name; // in lower case
    bool closing = false;
    qsizetype end = 0; // just after its ">"
};

class Converter
{
public:
    Converter(QStringView source, HtmlText::Format format)
        : m_in(source), m_format(format), m_open(6, 0), m_commentEnd(source, u"-->"),
          m_scriptEnd(source, u"</script", Qt::CaseInsensitive),
          m_styleEnd(source, u"</style", Qt::CaseInsensitive), m_doubleQuote(source, u"\""),
          m_singleQuote(source, u"'")
    {
        m_out.reserve(source.size());
    }

    // The style of each character of what convert() returned, as TextRun's
    // styles; the elements the text holds that izpit does not show.
    const QList<int> &styles() const { return m_styles; }
    const QSet<QString> &unshown() const { return m_unshown; }

    QString convert()
    {
        qsizetype at = 0;
        while (at < m_in.size()) {
            const QChar c = m_in[at];
            if (c == u'<') {
                at = markup(at);
            } else if (c == u'&') {
                at = entity(at);
            } else {
                character(c);
                ++at;
            }
        }
        // Line ends that <br> puts after all text show nothing.
        if (html())
            chop(m_breaksAtEnd * LineBreak.size());
        return m_out;
    }

private:
    bool html() const { return m_format == HtmlText::Format::Html; }

    // What stands at a "<": a comment, a tag, or a "<" that is text.
    qsizetype markup(qsizetype at)
    {
        if (m_in.sliced(at).startsWith(u"<!--")) {
            const qsizetype end = m_commentEnd.from(at + 4);
            if (end >= 0)
                return end + 3;
        }
        const std::optional<Tag> tag = readTag(at);
        if (!tag) {
            character(m_in[at]);
            return at + 1;
        }
        if (isUnshown(tag->name))
            m_unshown.insert(tag->name);
        if (!tag->closing && (tag->name == u"script" || tag->name == u"style"))
            return skipElement(*tag);
        apply(*tag);
        if (!html() && (tag->name == u"br" || isBlock(tag->name))) {
            // The line end the tag makes replaces the blanks written after it.
            qsizetype next = tag->end;
            while (next < m_in.size() && (m_in[next] == u' ' || m_in[next] == u'\t'))
                ++next;
            return next;
        }
        return tag->end;
    }

    std::optional<Tag> readTag(qsizetype at)
    {
        Tag tag;
        qsizetype i = at + 1;
        if (i < m_in.size() && m_in[i] == u'/') {
            tag.closing = true;
            ++i;
        }
        if (i >= m_in.size() || !isAsciiLetter(m_in[i]))
            return std::nullopt;
        const qsizetype nameStart = i;
        while (i < m_in.size() && isNameChar(m_in[i]))
            ++i;
        tag.name = m_in.sliced(nameStart, i - nameStart).toString().toLower();
        if (!html() && !isHtmlElement(tag.name))
            return std::nullopt;
        const std::optional<qsizetype> end = attributesEnd(i);
        if (!end)
            return std::nullopt;
        tag.end = *end;
        return tag;
    }

    // Where the attributes from `i` end, just after the tag's ">": names of
    // ASCII letters, values quoted or not. Nothing else is a tag. A value
    // without quotes ends at a "<" too, as it does in HTML, so that no "<"
    // is looked at again from the tags before it.
    std::optional<qsizetype> attributesEnd(qsizetype i)
    {
        for (;;) {
            const qsizetype before = i;
            while (i < m_in.size() && isHtmlSpace(m_in[i]))
                ++i;
            if (i >= m_in.size())
                return std::nullopt;
            if (m_in[i] == u'>')
                return i + 1;
            if (m_in[i] == u'/' && i + 1 < m_in.size() && m_in[i + 1] == u'>')
                return i + 2;
            if (i == before || !isAsciiLetter(m_in[i]))
                return std::nullopt;
            while (i < m_in.size() && isNameChar(m_in[i]))
                ++i;
            qsizetype j = i;
            while (j < m_in.size() && isHtmlSpace(m_in[j]))
                ++j;
            if (j >= m_in.size() || m_in[j] != u'=')
                continue;
            ++j;
            while (j < m_in.size() && isHtmlSpace(m_in[j]))
                ++j;
            if (j >= m_in.size())
                return std::nullopt;
            if (m_in[j] == u'"' || m_in[j] == u'\'') {
                const qsizetype close =
                    (m_in[j] == u'"' ? m_doubleQuote : m_singleQuote).from(j + 1);
                if (close < 0)
                    return std::nullopt;
                i = close + 1;
            } else {
                while (j < m_in.size() && !isHtmlSpace(m_in[j]) && m_in[j] != u'>' &&
                       m_in[j] != u'<')
                    ++j;
                i = j;
            }
        }
    }

    qsizetype skipElement(const Tag &tag)
    {
        const qsizetype end = (tag.name == u"script" ? m_scriptEnd : m_styleEnd).from(tag.end);
        if (end < 0)
            return m_in.size();
        const qsizetype close = m_in.indexOf(u'>', end);
        return close < 0 ? m_in.size() : close + 1;
    }

    void apply(const Tag &tag)
    {
        const QString &name = tag.name;
        style(tag);
        if (name == u"br") {
            lineBreak();
        } else if (name == u"sub" || name == u"sup") {
            raise(tag, name == u"sup");
        } else if (name == u"ul" || name == u"ol") {
            if (!tag.closing)
                m_lists.append(name == u"ol" ? 1 : 0);
            else if (!m_lists.isEmpty())
                m_lists.removeLast();
            paragraph();
        } else if (name == u"li" && !tag.closing) {
            listItem();
        } else if (name == u"td" || name == u"th") {
            if (!tag.closing && !m_firstCell)
                literal(u'\t');
            m_firstCell = false;
        } else if (name == u"pre") {
            m_preformatted += tag.closing ? -1 : 1;
            m_preformatted = qMax(m_preformatted, 0);
            paragraph();
        } else if (isBlock(name)) {
            if (name == u"tr")
                m_firstCell = true;
            paragraph();
        }
    }

    // Raised text inside raised text is never raised again, as Unicode has
    // no superscript of a superscript: past a few, an opening tag is let go,
    // and no character is raised more than that many times over.
    void raise(const Tag &tag, bool super)
    {
        constexpr qsizetype MostRaised = 8;
        if (!tag.closing) {
            settle();
            if (m_raisedFrom.size() < MostRaised)
                m_raisedFrom.append({super, m_out.size()});
            return;
        }
        for (qsizetype r = m_raisedFrom.size() - 1; r >= 0; --r) {
            if (m_raisedFrom[r].super != super)
                continue;
            const qsizetype from = m_raisedFrom[r].start;
            m_raisedFrom.remove(r, m_raisedFrom.size() - r);
            if (from <= m_out.size()) {
                const QString written = m_out.sliced(from);
                const QString shown = raisedText(written, super);
                m_out.replace(from, m_out.size() - from, shown);
                // Raised by Unicode, the text needs no style to show it.
                if (shown != written) {
                    for (qsizetype i = from; i < m_styles.size(); ++i)
                        m_styles[i] &= ~(TextRun::Sub | TextRun::Super);
                }
            }
            return;
        }
    }

    void listItem()
    {
        paragraph();
        if (m_lists.isEmpty() || m_lists.last() == 0) {
            literal(u'\u2022');
            literal(u' ');
        } else {
            for (const QChar c : QString::number(m_lists.last()++) + u". "_s)
                literal(c);
        }
    }

    // A name or a number of at most 31 characters, so that only the few
    // characters after an "&" are looked at.
    qsizetype entity(qsizetype at)
    {
        const qsizetype semicolon = m_in.first(qMin(m_in.size(), at + 33)).indexOf(u';', at + 1);
        if (semicolon < 0) {
            character(m_in[at]);
            return at + 1;
        }
        const QStringView name = m_in.sliced(at + 1, semicolon - at - 1);
        std::optional<char32_t> code;
        if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const uint value = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF))
                code = value;
        } else if (const auto found = namedEntities().constFind(name.toString());
                   found != namedEntities().constEnd()) {
            code = *found;
        }
        if (!code) {
            character(m_in[at]);
            return at + 1;
        }
        // A character written as an entity is meant as it stands: a blank
        // so written is kept.
        for (const QChar c : QString::fromUcs4(&*code, 1))
            literal(c);
        return semicolon + 1;
    }

    // A character of the text as written.
    void character(QChar c)
    {
        if (!html() || !isHtmlSpace(c)) {
            literal(c);
        } else if (m_preformatted > 0) {
            if (c == u'\n')
                lineBreak();
            else if (c != u'\r')
                literal(c);
        } else {
            // The blank between two words is in the style of the first.
            if (!m_pendingSpace)
                m_spaceStyles = currentStyles();
            m_pendingSpace = true;
        }
    }

    // A character that stands as it is.
    void literal(QChar c)
    {
        settle();
        append(c);
        m_breaksAtEnd = 0;
    }

    // The blank or the line end that the markup before the next character
    // asked for.
    void settle()
    {
        if (m_pendingBreak && !m_out.isEmpty() && !m_out.endsWith(LineBreak))
            append(LineBreak, 0);
        else if (m_pendingSpace && !m_out.isEmpty() && !m_out.endsWith(LineBreak) &&
                 !m_pendingBreak)
            append(u" ", m_spaceStyles);
        m_pendingBreak = false;
        m_pendingSpace = false;
    }

    void lineBreak()
    {
        // Nor do those before all text.
        if (html() && m_out.isEmpty())
            return;
        if (m_pendingBreak && !m_out.isEmpty() && !m_out.endsWith(LineBreak)) {
            append(LineBreak, 0);
            ++m_breaksAtEnd;
        }
        m_pendingBreak = false;
        m_pendingSpace = false;
        if (!html()) {
            while (m_out.endsWith(u' ') || m_out.endsWith(u'\t'))
                chop(1);
        }
        append(LineBreak, 0);
        ++m_breaksAtEnd;
    }

    // A boundary between paragraphs: one line end, where text stands on both
    // sides of it.
    void paragraph()
    {
        m_pendingBreak = true;
        m_pendingSpace = false;
        if (!html()) {
            while (m_out.endsWith(u' ') || m_out.endsWith(u'\t'))
                chop(1);
        }
    }

    // Opens or closes the style of a styling element. Counted, not stacked,
    // so that markup nested however deep or closed out of order costs
    // nothing, and a closing tag without its opening one changes nothing.
    void style(const Tag &tag)
    {
        const int style = styleOf(tag.name);
        if (style == 0)
            return;
        const auto bit = qsizetype(qCountTrailingZeroBits(uint(style)));
        m_open[bit] = tag.closing ? qMax(m_open[bit] - 1, 0) : m_open[bit] + 1;
    }

    int currentStyles() const
    {
        int styles = 0;
        for (qsizetype bit = 0; bit < m_open.size(); ++bit) {
            if (m_open[bit] > 0)
                styles |= 1 << bit;
        }
        return styles;
    }

    // Every change to the text goes through these two, which keep the style
    // of each of its characters. A line break has none.
    void append(QStringView text, int styles)
    {
        m_out += text;
        m_styles.resize(m_out.size(), styles);
    }
    void append(QStringView text) { append(text, currentStyles()); }
    void append(QChar c) { append(QStringView(&c, 1)); }
    void chop(qsizetype n)
    {
        m_out.chop(n);
        m_styles.resize(m_out.size());
    }

    struct Raised
    {
        bool super;
        qsizetype start;
    };

    const QStringView m_in;
    const HtmlText::Format m_format;
    QString m_out;
    bool m_pendingSpace = false;
    bool m_pendingBreak = false;
    bool m_firstCell = true;
    int m_preformatted = 0;
    qsizetype m_breaksAtEnd = 0; // the line ends of <br> after the last character
    QList<int> m_lists;          // per open list: the next number, or 0 for bullets
    QList<Raised> m_raisedFrom;
    QList<int> m_open;   // per style bit: how many of its elements are open
    QList<int> m_styles; // per character of m_out
    QSet<QString> m_unshown;
    int m_spaceStyles = 0; // of the pending blank
    NextOf m_commentEnd;
    NextOf m_scriptEnd;
    NextOf m_styleEnd;
    NextOf m_doubleQuote;
    NextOf m_singleQuote;
};

// The controls that set the direction of text: an override (U+202E) shows
// "51" as "15". Nothing in a test needs them, and taken out, a text shows in
// the order it is written.
bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// In Unicode's composed form (NFC: "a" and a combining acute accent become
// "á", as they look) and without direction controls, so that texts that look
// alike are alike. After the entities are decoded, which may write either.
QString shownForm(const QString &converted)
{
    QString text;
    for (const char32_t c : converted.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (!isBidiControl(c))
            text += QChar::fromUcs4(c);
    }
    return text;
}

// The text's stretches of one style each, each in its shown form.
QList<TextRun> runsOf(const QString &converted, const QList<int> &styles)
{
    QList<TextRun> runs;
    qsizetype start = 0;
    for (qsizetype i = 1; i <= converted.size(); ++i) {
        if (i < converted.size() && styles[i] == styles[start])
            continue;
        const QString shown = shownForm(converted.sliced(start, i - start));
        if (!shown.isEmpty())
            runs.append({shown, styles[start]});
        start = i;
    }
    return runs;
}

// Whether the text holds a formula in TeX's delimiters. An opening one
// without a closing one after it is text; a later one of the same kind could
// only have fewer after it, so one search of each suffices.
bool holdsTex(const QString &text)
{
    static const std::pair<QString, QString> delimiters[] = {
        {u"\\("_s, u"\\)"_s}, {u"\\["_s, u"\\]"_s}, {u"$$"_s, u"$$"_s}};
    for (const auto &[open, close] : delimiters) {
        const qsizetype at = text.indexOf(open);
        if (at >= 0 && text.indexOf(close, at + open.size()) >= 0)
            return true;
    }
    return false;
}

} // namespace

QString HtmlText::toText(QStringView source, Format format, Formatting *formatting)
{
    if (format == Format::Markdown)
        return toText(MarkdownText::toHtml(source), Format::Html, formatting);
    Converter converter(source, format);
    const QString converted = converter.convert();
    const QList<int> &styles = converter.styles();
    const QList<TextRun> runs = std::ranges::any_of(styles, [](int s) { return s != 0; })
                                    ? runsOf(converted, styles)
                                    : QList<TextRun>();
    const bool styled = TextRun::styled(runs);
    const QString text = styled ? TextRun::plain(runs) : shownForm(converted);
    if (!formatting)
        return text;
    formatting->unshown.unite(converter.unshown());
    formatting->tex = formatting->tex || holdsTex(text);
    if (!styled)
        return text;
    formatting->runs.insert(text.simplified(), runs);
    for (const QList<TextRun> &row : TextRun::rows(runs)) {
        if (TextRun::styled(row))
            formatting->runs.insert(TextRun::plain(row).simplified(), row);
    }
    return text;
}

QString HtmlText::fromRuns(const QList<TextRun> &runs)
{
    QString html;
    for (const TextRun &run : runs)
        html += run.inTags(fromText(run.text));
    return html;
}

QString HtmlText::fromText(QStringView text)
{
    QString html;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' && i > 0 &&
            i + 2 < text.size()) {
            // A line end before or after all text is written as characters,
            // since <br> there would show nothing.
            html += u"<br>"_s;
            ++i;
        } else if (c == u'&') {
            html += u"&amp;"_s;
        } else if (c == u'<') {
            html += u"&lt;"_s;
        } else if (c == u'>') {
            html += u"&gt;"_s;
        } else if (c.isSpace()) {
            // A blank between two characters that show reads as itself;
            // any other space, a no-break one too, could be collapsed or
            // trimmed, and is written as its number.
            const bool between = c == u' ' && i > 0 && i + 1 < text.size() &&
                                 !text[i - 1].isSpace() && !text[i + 1].isSpace();
            html += between ? u" "_s : u"&#%1;"_s.arg(c.unicode());
        } else {
            html += c;
        }
    }
    return html;
}

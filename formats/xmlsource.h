#pragma once

#include "diagnostic.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QXmlStreamReader>

#include <optional>

// An XML file as a question file's reader reads it: told apart by its first
// character in whatever encoding it is in, decoded as its bytes say, walked
// once for the bounds below before the XML parser sees it, and then read
// element by element without recursion. So no file can make the parser's
// work grow faster than the file, deepen the stack, or hold a text far
// larger than any question has.
//
// The file may come from anywhere: a document type declaration, and with it
// every entity it could declare, is refused before it is parsed.
class XmlSource
{
    Q_DECLARE_TR_FUNCTIONS(XmlSource)

public:
    // The bounds, far above what a bank of the most questions a file holds
    // needs. Elements inside one another:
    static constexpr int MaxDepth = 64;
    // Attributes on one element:
    static constexpr int MaxAttributes = 32;
    // Elements, and attributes, in a file:
    static constexpr qsizetype MaxMarkup = 1'000'000;
    // Bytes without markup (a text, a CDATA section, a comment, an attribute
    // value, a name): a picture's base64, broken over lines, at the most.
    static constexpr qsizetype MaxRunBytes = 12 << 20;
    // Characters of one text element with all the elements inside it:
    static constexpr qsizetype MaxTextCharacters = 1 << 20;

    // Whether `data` is XML: its first character that is not a blank is "<",
    // in UTF-8 or in UTF-16 or UTF-32, with a byte order mark or without.
    static bool recognises(const QByteArray &data);

    // `data`, the file at `path`, which must outlive this.
    XmlSource(const QString &path, const QByteArray &data);

    // Why the file cannot be read at all, found before it is parsed: text
    // that is not in its encoding, a document type declaration, or markup
    // past a bound.
    const std::optional<Diagnostic> &fault() const { return m_fault; }
    // What the author should know of a file that is read.
    const QList<Diagnostic> &warnings() const { return m_warnings; }

    // As QXmlStreamReader's.
    QXmlStreamReader::TokenType readNext() { return m_xml.readNext(); }
    bool readNextStartElement() { return m_xml.readNextStartElement(); }
    void skipCurrentElement() { m_xml.skipCurrentElement(); }
    bool atEnd() const { return m_xml.atEnd(); }
    bool hasError() const { return m_xml.hasError(); }
    QXmlStreamReader::Error error() const { return m_xml.error(); }
    QStringView name() const { return m_xml.name(); }
    QXmlStreamAttributes attributes() const { return m_xml.attributes(); }

    // The text of the current element and of every element inside it, up to
    // its end element; past `cap` characters, the file is in error.
    QString readElementText(qsizetype cap = MaxTextCharacters);

    // The line of the file the reader is at, counted from 1.
    int line() const { return m_linesBefore + int(m_xml.lineNumber()); }
    // Why the parser stopped, in words for the author.
    QString errorMessage() const;

private:
    void readBytes(QByteArrayView bytes);
    void readWide(QByteArrayView bytes, QStringConverter::Encoding encoding);
    void start(QByteArrayView bytes, const std::optional<QString> &decoded);
    void walk(QByteArrayView bytes);
    void refuse(int line, const QString &message);

    QString m_path;
    QXmlStreamReader m_xml;
    int m_linesBefore = 0;
    std::optional<Diagnostic> m_fault;
    QList<Diagnostic> m_warnings;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

// Reads CSV as RFC 4180 has it, strictly, the way the tests read a results
// file back: UTF-8, every record ended by CR LF, a field either bare (no quote,
// comma, CR or LF in it) or quoted whole with its quotes doubled. Gives
// nothing for a text that is not such CSV, a record cut short included.
inline std::optional<QList<QStringList>> parseCsv(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;

    enum class State { FieldStart, Bare, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    QList<QStringList> records;
    QStringList record;
    QString field;
    const auto endField = [&] {
        record.append(field);
        field.clear();
        state = State::FieldStart;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool recordEnd = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        switch (state) {
        case State::Quoted:
            if (c == u'"')
                state = State::QuoteInQuoted;
            else
                field += c;
            continue;
        case State::QuoteInQuoted:
            if (c == u'"') {
                field += c;
                state = State::Quoted;
                continue;
            }
            if (c != u',' && !recordEnd)
                return std::nullopt; // text after a closing quote
            break;
        case State::FieldStart:
            if (c == u'"') {
                state = State::Quoted;
                continue;
            }
            break;
        case State::Bare:
            if (c == u'"')
                return std::nullopt; // a quote in a bare field
            break;
        }
        if (c == u',') {
            endField();
        } else if (recordEnd) {
            endField();
            records.append(record);
            record.clear();
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            return std::nullopt; // a bare line break
        } else {
            field += c;
            state = State::Bare;
        }
    }
    if (state != State::FieldStart || !record.isEmpty())
        return std::nullopt; // the last record is not ended
    return records;
}

// A results file read back: UTF-8's byte order mark, then CSV as above.
inline std::optional<QList<QStringList>> parseResultsFile(const QByteArray &bytes)
{
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    return parseCsv(bytes.sliced(3));
}

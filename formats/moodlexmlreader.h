#pragma once

#include "bankquestion.h"
#include "diagnostic.h"

#include <QByteArray>
#include <QList>

#include <optional>

// Reads Moodle's XML quiz format, as Moodle exports a question bank:
//
//   <quiz>
//     <question type="category"><category><text>$course$/top/Geometry</text></category></question>
//     <question type="multichoice">
//       <questiontext format="html">
//         <text><![CDATA[<p>Which … <img src="@@PLUGINFILE@@/angle.png"></p>]]></text>
//         <file name="angle.png" path="/" encoding="base64">iVBORw0…</file>
//       </questiontext>
//       <generalfeedback format="html"><text>…</text></generalfeedback>
//       <single>true</single>
//       <shuffleanswers>true</shuffleanswers>
//       <answer fraction="100" format="html">
//         <text>…</text><feedback format="html"><text>…</text></feedback>
//       </answer>
//       …
//     </question>
//   </quiz>
//
// Multiple choice with one correct answer (fraction 100) and true/false are
// played; the first picture the question text shows from its own files
// (@@PLUGINFILE@@) becomes the question's picture. Older exports hold it
// beside the text instead, as <image>angle.png</image> and
// <image_base64>iVBORw0…</image_base64>, and it is read the same way. A
// picture in an answer or in feedback is not shown, with a warning. Every
// other kind of question is left out with a warning.
//
// The file may come from anywhere: it is read through an XmlSource, which
// refuses a DTD and every entity it could declare and bounds the markup, and
// nothing the file names is opened or fetched.
class MoodleXmlReader
{
    Q_DECLARE_TR_FUNCTIONS(MoodleXmlReader)

public:
    // The most pictures of its own a question's text may name: it shows
    // only the first.
    static constexpr int MaxPictureNames = 100;

    // Whether `data` is XML, by its first character.
    static bool recognises(const QByteArray &data);

    // As GiftReader::read. A file that is not well-formed XML, or has a DTD,
    // or is not a quiz, is an error at its line, and no bank.
    static std::optional<Bank> read(const QString &path, const QByteArray &data,
                                    QList<Diagnostic> &diagnostics);
};

#pragma once

#include "core/genome/Result.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <string>

// JSON text given to the tool to read (`build`, `notes build`), with the rules every such text
// follows, so that what a command takes is what its text shows.
namespace hw::cli {

enum class JsonNumbers {
    Any,          // 2, 2.0 and 2e0 alike; the reader judges the value
    IntegersOnly, // "2.0" is refused: the form names bytes and counts, never fractions
};

// The document the text holds. Refused, with "line 3, column 14: ..." for the place: text that
// is not JSON, a key named twice in one object (the JSON reader keeps the last value, hiding the
// first from whoever reads the text), and with IntegersOnly a number written with a fraction or
// an exponent.
Result<QJsonDocument> ParseJsonText(const QByteArray& text, JsonNumbers numbers);

// Text of the input as a message quotes it: at most 40 characters, control characters escaped
// (text/PrintableText.h).
std::string EchoedText(const QString& text);

} // namespace hw::cli

#pragma once
// Protecting a written PDF with a password to open it.  Kept apart from the
// printing code: libqpdf's headers are read in a translation unit of their
// own (see CMakeLists.txt).

#include <QByteArray>
#include <QString>
#include <optional>

namespace vh {

// The PDF encrypted (AES-256) with the user password and a random owner
// password; nullopt with the reason when the PDF could not be read back.
std::optional<QByteArray> EncryptPdf(const QByteArray &pdf, const QString &userPassword, QString *error = nullptr);

}  // namespace vh

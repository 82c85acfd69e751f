#pragma once
// Protecting a written PDF with a password to open it, through the module
// vh_pdf_encryption (libqpdf), loaded with the first PDF protected.

#include <QByteArray>
#include <QString>
#include <optional>

namespace vh {

// The PDF encrypted (AES-256) with the user password and a random owner
// password; nullopt with the reason when the PDF could not be read back or
// the module cannot be loaded (its file and why).
std::optional<QByteArray> EncryptPdf(const QByteArray &pdf, const QString &userPassword, QString *error = nullptr);

}  // namespace vh

#pragma once
// What EncryptPdf (pdf_encryption.cpp) and the module vh_pdf_encryption
// (pdf_encryption_plugin.cpp) share: the module encrypts a PDF with libqpdf
// and is loaded with the first PDF written with a password, so that libqpdf
// and the libraries behind it (GnuTLS, nettle, gmp, libtasn1, p11-kit, ...)
// are not bound at every start of the programs that carry the text windows.

#include <QByteArray>
#include <QString>

namespace vh::pdf_encryption_module {

inline constexpr char kModule[] = "vh_pdf_encryption";
inline constexpr char kEncrypt[] = "vhEncryptPdf";

// `pdf` encrypted (AES-256, every permission granted) with `userPassword` to
// open it and `ownerPassword` to change it, in `out`; false with libqpdf's
// reason in `why` when the PDF could not be read back.
using Encrypt = bool (*)(const QByteArray &pdf, const QByteArray &userPassword, const QByteArray &ownerPassword,
                         QByteArray *out, QString *why);

}  // namespace vh::pdf_encryption_module

#pragma once
// Passwords the programs keep in their settings files (the screen lock's
// return password) are stored only as a salted PBKDF2-HMAC-SHA-256 hash,
// written as one line: "<prefix>$<iterations>$<salt hex>$<hash hex>".  Most
// programs write the prefix "pbkdf2-sha256"; a program whose files carry
// another record shape names it in a PasswordRecordShape.

#include <QString>

namespace vh {

struct PasswordRecordShape {
  QString prefix;              // what stands before the first "$" of the count
  int iterations = 200000;     // for new records
  int maxCountDigits = 8;      // a longer count is not a record
  // New records carry salt and hash in Base64 (RFC 4648, standard alphabet
  // with padding) rather than hexadecimal; both are read.
  bool base64 = false;
};
// "pbkdf2-sha256$200000$..." - the suite's usual shape.
PasswordRecordShape suitePasswordShape();

// The protected form of a password, trimmed of blanks first as the screen
// lock compares it; empty for a blank password.
QString hashPassword(const QString &plain, const PasswordRecordShape &shape = suitePasswordShape());
// A record of exactly the shape: the prefix, a count of digits that is not
// 0, 32 hexadecimal digits of salt and 64 of hash (or, for a Base64 shape,
// the 16 and 32 bytes in Base64), nothing else.
bool isPasswordHash(const QString &stored, const PasswordRecordShape &shape = suitePasswordShape());
// Compares in constant time; a blank typed text never matches.
bool verifyPassword(const QString &typed, const QString &stored,
                    const PasswordRecordShape &shape = suitePasswordShape());
// A line read from a settings file: kept when it is a protected form (or
// empty), else taken for a plain password and protected.
QString protectedPassword(const QString &line, const PasswordRecordShape &shape = suitePasswordShape());

}  // namespace vh

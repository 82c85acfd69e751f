#pragma once
// Passwords the programs keep in their settings files (the screen lock's
// return password) are stored only as a salted PBKDF2-HMAC-SHA-256 hash,
// written as one line: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".

#include <QString>

namespace vh {

// The protected form of a password, trimmed of blanks first as the screen
// lock compares it; empty for a blank password.
QString hashPassword(const QString &plain);
bool isPasswordHash(const QString &stored);
// Compares in constant time; a blank typed text never matches.
bool verifyPassword(const QString &typed, const QString &stored);
// A line read from a settings file: kept when it is a protected form (or
// empty), else taken for a plain password and protected.
QString protectedPassword(const QString &line);

}  // namespace vh

#include "common/platform/system/password_hash.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(PasswordHash, ProtectedFormIsSaltedAndMatchesOnlyTheTrimmedPassword) {
  const QString stored = hashPassword("  lantern ");
  EXPECT_TRUE(isPasswordHash(stored));
  EXPECT_FALSE(stored.contains("lantern"));
  EXPECT_NE(hashPassword("lantern"), hashPassword("lantern"));
  EXPECT_TRUE(verifyPassword("lantern", stored));
  EXPECT_TRUE(verifyPassword(" lantern ", stored));
  EXPECT_FALSE(verifyPassword("Lantern", stored));
  EXPECT_FALSE(verifyPassword("", stored));
  EXPECT_EQ(hashPassword("   "), "");
}

TEST(PasswordHash, PlainLinesAreProtectedAndDamagedFormsNeverMatch) {
  EXPECT_EQ(protectedPassword(""), "");
  const QString fromPlain = protectedPassword("secret");
  EXPECT_TRUE(verifyPassword("secret", fromPlain));
  EXPECT_EQ(protectedPassword(fromPlain), fromPlain);

  QString damaged = fromPlain;
  damaged[damaged.size() - 1] = damaged.back() == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
  EXPECT_FALSE(verifyPassword("secret", damaged));
  const QString tooCostly = "pbkdf2-sha256$2000000000$" + QString(32, '0') + "$" + QString(64, '0');
  EXPECT_FALSE(isPasswordHash(tooCostly));
  EXPECT_FALSE(verifyPassword("x", tooCostly));
  EXPECT_FALSE(isPasswordHash("pbkdf2-sha256$1$zz$00"));
}

}  // namespace
}  // namespace vh

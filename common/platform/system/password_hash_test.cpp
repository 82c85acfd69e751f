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

TEST(PasswordHash, ABase64ShapeReadsBothFormsAndWritesBase64) {
  PasswordRecordShape shape = suitePasswordShape();
  shape.iterations = 1000;
  shape.base64 = true;
  // Made elsewhere: PBKDF2-HMAC-SHA-256 of "secret", salt bytes 0 to 15,
  // 1,000 iterations.
  const QString made = "pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$Tvsru20utY6o3q7VRBeuL9h/1QqKhWhwk2PaYNRWBgY=";
  EXPECT_TRUE(isPasswordHash(made, shape));
  EXPECT_TRUE(verifyPassword("secret", made, shape));
  EXPECT_FALSE(verifyPassword("Secret", made, shape));
  EXPECT_EQ(protectedPassword(made, shape), made);
  // A shape of hexadecimal records takes it for a plain password.
  EXPECT_FALSE(isPasswordHash(made));

  const QString hex = hashPassword("secret");
  EXPECT_TRUE(verifyPassword("secret", hex, shape));
  EXPECT_EQ(protectedPassword(hex, shape), hex);

  const QString written = hashPassword("secret", shape);
  const QStringList parts = written.split('$');
  ASSERT_EQ(parts.size(), 4);
  EXPECT_EQ(parts[1], "1000");
  EXPECT_EQ(parts[2].size(), 24);
  EXPECT_EQ(parts[3].size(), 44);
  EXPECT_TRUE(verifyPassword("secret", written, shape));

  const struct {
    const char *name;
    QString record;
  } damaged[] = {
      {"salt of 15 bytes", "pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0O$Tvsru20utY6o3q7VRBeuL9h/1QqKhWhwk2PaYNRWBgY="},
      {"no padding", "pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw$Tvsru20utY6o3q7VRBeuL9h/1QqKhWhwk2PaYNRWBgY="},
      {"a character outside the alphabet",
       "pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$Tvsru20utY6o3q7VRBeuL9h_1QqKhWhwk2PaYNRWBgY="},
  };
  for (const auto &d : damaged) EXPECT_FALSE(isPasswordHash(d.record, shape)) << d.name;
}

}  // namespace
}  // namespace vh

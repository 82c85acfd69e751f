#include "unicode_explorer/glyphatlas_settings.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/suite_paths.h"

namespace vh::glyphatlas {

void declareGlyphAtlasSettings(PositionalSettings &s) {
  using T = SettingType;
  const T types[line::Count + 1] = {T::Text,  T::Text,  T::Int32, T::Int32, T::Int32, T::Int32, T::Text,  T::Int32,
                                    T::Text,  T::Int16, T::Int16, T::Text,  T::Int16, T::Int16, T::Int16, T::Int16};
  for (int i = 1; i <= line::Count; ++i) s.declare(i, types[i], types[i] == T::Text ? QVariant(QString()) : QVariant(0));
  s.setCommentCharacters(";[");
  s.setLoneCrKeepsNextByte(true);
  s.setLineBreaksDroppedOnWrite(true);
}

QString settingsPath() { return QDir(programFolder()).filePath(QStringLiteral("GlyphAtlas.ini")); }

void ReadParameterFile(PositionalSettings &s) { ReadSettingsOrSayMissing(s, settingsPath()); }

bool SaveParameterFile(const PositionalSettings &s) {
  return WriteSettingsOrReport(s, settingsPath(), FailureWording::ReasonSentence);
}

void storeFont(PositionalSettings &s, int nameLine, const QFont &font) {
  s.setValue(nameLine, font.family());
  s.setValue(nameLine + 1, int(roundHalfEven(font.pointSizeF())));
  s.setValue(nameLine + 2, font.bold() ? -1 : 0);
}

QFont savedFont(const PositionalSettings &s, int nameLine, const QFont &designed) {
  const QString name = s.text(nameLine);
  const qint64 size = s.number(nameLine + 1);
  QFont f = designed;
  if (name.isEmpty() || size <= 0) return f;
  f.setFamily(name);
  f.setPointSize(int(size));
  f.setBold(s.number(nameLine + 2) != 0);
  return f;
}

}  // namespace vh::glyphatlas

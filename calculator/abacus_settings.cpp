#include "calculator/abacus_settings.h"

#include <QDir>

#include "common/platform/system/suite_paths.h"

namespace vh::abacus {

void declareAbacusSettings(PositionalSettings &s, const QString &programFolder) {
  using T = SettingType;
  const T types[line::Count + 1] = {
      T::Text,
      T::Int32, T::Int32, T::Int32, T::Int32, T::Int32, T::Text, T::Int16, T::Int16, T::Int16, T::Text,  // 1-10
      T::Int16, T::Text, T::Text, T::Text, T::Int32, T::Int32, T::Int32, T::Int32, T::Text, T::Int32,  // 11-20
      T::Int32, T::Int16, T::Int32, T::Int32, T::Int32, T::Int32, T::Int32, T::Int32, T::Int32, T::Int32,  // 21-30
      T::Int32, T::Int32, T::Int16, T::Int16, T::Text, T::Text, T::Int16, T::Text, T::Text, T::Text,  // 31-40
      T::Int32, T::Int16, T::Int16, T::Int16, T::Int16};
  for (int i = 1; i <= line::Count; ++i) {
    QVariant start;
    if (types[i] == T::Text)
      start = QString();
    else
      start = 0;
    s.declare(i, types[i], start);
  }
  s.declare(line::TextBoxFile, T::Text, QDir(programFolder).filePath(QStringLiteral("CalcOutput.txt")));
  for (int colour : {line::MainColour, line::RunColour, line::HistColour, line::PadColour})
    s.declare(colour, T::Int32, -1);
  s.setLoneCrKeepsNextByte(true);
  s.setLineBreaksDroppedOnWrite(true);
}

QString settingsPath() { return QDir(programFolder()).filePath(QStringLiteral("VH_Abacus.ini")); }

}  // namespace vh::abacus

#include "common/core/appearance_scheme.h"

#include <QStringList>

namespace vh {

namespace {

QString yesNo(bool on) { return on ? QStringLiteral("Yes") : QStringLiteral("No"); }

// The leading whole number of a text, nullopt when it starts with none.
std::optional<int> leadingWholeNumber(const QString &text, int lowest, int highest) {
  qsizetype end = 0;
  while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128) ++end;
  if (end == 0 || end > 4) return std::nullopt;
  const int value = text.left(end).toInt();
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

}  // namespace

QString buttonSizeName(int size) {
  static const char *const names[5] = {"Very small", "Small", "Medium", "Large", "Very large"};
  return size >= 0 && size <= 4 ? QLatin1String(names[size]) : QString();
}

QString appearanceSchemeText(const AppearanceScheme &s) {
  const QString end = QStringLiteral("\r\n");
  QString text = QStringLiteral("Show Toolbar:\t") + yesNo(s.toolBar) + end;
  text += QStringLiteral("Show Dockstrip:\t") + yesNo(s.dockstrip) + end;
  text += QStringLiteral("Button Size:\t") + QString::number(s.buttonSize) + QStringLiteral(" | ") +
          buttonSizeName(s.buttonSize) + end;
  text += QStringLiteral("Menu font name:\t") + s.menuFontName + end;
  text += QStringLiteral("Menu font size:\t") + QString::number(s.menuFontSize) + end;
  text += QStringLiteral("Menu font bold:\t") + yesNo(s.menuFontBold) + end;
  if (s.treeFont) {
    text += QStringLiteral("Tree/list font name:\t") + s.treeFontName + end;
    text += QStringLiteral("Tree/list font size:\t") + QString::number(s.treeFontSize) + end;
    text += QStringLiteral("Tree/list font bold:\t") + yesNo(s.treeFontBold) + end;
  }
  return text;
}

std::optional<AppearanceScheme> readAppearanceScheme(const QString &text, bool treeFont, QString *why) {
  auto refuse = [why](const QString &reason) -> std::optional<AppearanceScheme> {
    if (why) *why = reason;
    return std::nullopt;
  };
  QString normal = text;
  normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  const QStringList lines = normal.split(u'\n');
  const int needed = treeFont ? 9 : 6;
  QStringList values;
  for (int i = 0; i < lines.size() && values.size() < needed; ++i) {
    const qsizetype tab = lines[i].indexOf(u'\t');
    if (tab < 0) {
      if (lines[i].trimmed().isEmpty() && i == lines.size() - 1) break;
      return refuse(QStringLiteral("line %1 has no TAB between its name and its value").arg(i + 1));
    }
    values << lines[i].mid(tab + 1);
  }
  if (values.size() < needed)
    return refuse(QStringLiteral("it has %1 of the %2 lines of a scheme").arg(values.size()).arg(needed));
  AppearanceScheme s;
  s.toolBar = values[0].startsWith(QLatin1String("Yes"));
  s.dockstrip = values[1].startsWith(QLatin1String("Yes"));
  const std::optional<int> size = leadingWholeNumber(values[2].left(1), 0, 4);
  if (!size) return refuse(QStringLiteral("the button size \"%1\" is not one of 0 to 4").arg(values[2]));
  s.buttonSize = *size;
  s.menuFontName = values[3];
  if (s.menuFontName.trimmed().isEmpty()) return refuse(QStringLiteral("the menu font has no name"));
  const std::optional<int> points = leadingWholeNumber(values[4], 1, 1638);
  if (!points) return refuse(QStringLiteral("the menu font size \"%1\" is not a size in points").arg(values[4]));
  s.menuFontSize = *points;
  s.menuFontBold = values[5].left(3) == QLatin1String("Yes");
  if (treeFont) {
    s.treeFont = true;
    s.treeFontName = values[6];
    if (s.treeFontName.trimmed().isEmpty()) return refuse(QStringLiteral("the tree and list font has no name"));
    const std::optional<int> treePoints = leadingWholeNumber(values[7], 1, 1638);
    if (!treePoints)
      return refuse(QStringLiteral("the tree and list font size \"%1\" is not a size in points").arg(values[7]));
    s.treeFontSize = *treePoints;
    s.treeFontBold = values[8].left(3) == QLatin1String("Yes");
  }
  return s;
}

}  // namespace vh

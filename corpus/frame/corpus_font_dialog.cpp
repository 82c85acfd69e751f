#include "corpus/frame/corpus_font_dialog.h"

#include <QApplication>
#include <QFontDialog>

#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {

namespace {
FontDialogRunner &fontDialogRunner() {
  static FontDialogRunner r;
  return r;
}

std::optional<QFont> realDialog(const QFont &initial, QWidget *owner) {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, initial, owner ? owner : QApplication::activeWindow());
  if (!ok) return std::nullopt;
  return f;
}

struct AreaNames {
  const char *name, *size, *bold;
};
}  // namespace

void setFontDialogRunner(FontDialogRunner r) { fontDialogRunner() = std::move(r); }

std::optional<QFont> askFont(const QFont &initial, QWidget *owner) {
  return fontDialogRunner() ? fontDialogRunner()(initial, owner) : realDialog(initial, owner);
}

std::optional<QFont> fontOfArea(const CorpusSettings &settings, int area) {
  static const AreaNames names[] = {
      {"ReturnsListFontName", "ReturnsListFontSize", "ReturnsListFontBold"},
      {"TextFontName", "TextFontSize", "TextFontBold"},
      {"TreeFontName", "TreeFontSize", "TreeFontBold"},
      {"FileListFontName", "FileListFontSize", "FileListFontBold"},
      {"DataBaseFontName", "DataBaseFontSize", nullptr},
  };
  if (area < 1 || area > 5) return std::nullopt;
  const AreaNames &n = names[area - 1];
  const PositionalSettings &lines = settings.lines();
  QFont f;
  const QString family = lines.value(QLatin1String(n.name)).toString();
  if (!family.isEmpty()) f.setFamily(family);
  const int size = lines.value(QLatin1String(n.size)).toInt();
  if (size > 0) f.setPointSize(size);
  f.setBold(n.bold && lines.value(QLatin1String(n.bold)).toInt() == 1);
  return f;
}

bool chooseFontWithDialog(FontDialogState &state, const CorpusSettings &settings, int area, QWidget *owner) {
  const QFont initial = fontOfArea(settings, area).value_or(QFont());
  const std::optional<QFont> chosen = fontDialogRunner() ? fontDialogRunner()(initial, owner) : realDialog(initial, owner);
  if (!chosen || chosen->family().isEmpty()) return false;
  state.ChosenFontName = chosen->family();
  state.ChosenFontSize = qRound(chosen->pointSizeF());
  state.ChosenFontStyle = chosen->bold() ? 1 : chosen->italic() ? 2 : 0;
  state.DataBaseFontStyle = state.ChosenFontStyle;
  state.FontDialogAccepted = 1;
  return true;
}

void chooseReturnsTextFont(FontDialogState &state, CorpusSettings &settings, QWidget *owner) {
  state.FontDialogAccepted = 0;
  if (chooseFontWithDialog(state, settings, fontarea::ReturnsList, owner)) {
    PositionalSettings &lines = settings.lines();
    lines.setValue(QStringLiteral("ReturnsTextFontName"), state.ChosenFontName);
    lines.setValue(QStringLiteral("ReturnsTextFontSize"), state.ChosenFontSize);
    lines.setValue(QStringLiteral("ReturnsTextFontBold"), state.ChosenFontStyle == 1 ? 1 : 0);
  }
  state.FontDialogAccepted = 0;
}

void chooseReturnsListFont(FontDialogState &state, CorpusSettings &settings, QWidget *owner) {
  state.FontDialogAccepted = 0;
  PositionalSettings &lines = settings.lines();
  if (chooseFontWithDialog(state, settings, fontarea::ReturnsList, owner)) {
    lines.setValue(QStringLiteral("ReturnsListFontName"), state.ChosenFontName);
    lines.setValue(QStringLiteral("ReturnsListFontSize"), state.ChosenFontSize);
    lines.setValue(QStringLiteral("ReturnsListFontBold"), state.ChosenFontStyle == 1 ? 1 : 0);
  }
  lines.setValue(QStringLiteral("GridFontName"), lines.value(QStringLiteral("ReturnsListFontName")));
  lines.setValue(QStringLiteral("GridFontSize"), lines.value(QStringLiteral("ReturnsListFontSize")));
  state.FontDialogAccepted = 0;
}

}  // namespace vh::corpus

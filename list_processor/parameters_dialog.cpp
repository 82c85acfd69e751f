#include "list_processor/parameters_dialog.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "list_processor/roster_list.h"

namespace vh::roster {

namespace {

FontChooser &fontChooser() {
  static FontChooser chooser;
  return chooser;
}
ColourChooser &colourChooser() {
  static ColourChooser chooser;
  return chooser;
}

// The system's dialogs open centred on the screen, where the program's
// common dialog has always opened.
std::optional<QFont> chooseFontFrom(QWidget *owner) {
  if (fontChooser()) return fontChooser()(owner);
  QFontDialog dialog(owner);
  CentreFormOnScreen(&dialog, owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

std::optional<QColor> chooseColourFrom(QWidget *owner, const QColor &initial) {
  if (colourChooser()) return colourChooser()(owner, initial);
  QColorDialog dialog(initial, owner);
  CentreFormOnScreen(&dialog, owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

QRect twipsBox(int left, int top, int width, int height) { return twipsToPixels(QRect(left, top, width, height)); }

}  // namespace

void setFontChooser(FontChooser chooser) { fontChooser() = std::move(chooser); }
void setColourChooser(ColourChooser chooser) { colourChooser() = std::move(chooser); }

frmParameters::frmParameters(RosterSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmParameters"));
  setWindowTitle(QStringLiteral("Display parameters"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(twipsToPixels(7440), twipsToPixels(4200));

  auto *frame = objectNamed(new QGroupBox(this), "Frame1");
  frame->setGeometry(twipsBox(120, 60, 7200, 3240));
  const char *const samples[] = {"Input list 1", "Input list 2", "Output list"};
  const char *const names[] = {"txtInput1", "txtInput2", "txtOutput"};
  const char *const fontNames[] = {"cmdInput1Font", "cmdInput2Font", "cmdOutputFont"};
  const char *const fontCaptions[] = {"Input &1 font", "Input &2 font", "Output &font"};
  const char *const colourNames[] = {"cmdInput1Colour", "cmdInput2Colour", "cmdOutputColour"};
  const char *const colourCaptions[] = {"Input 1 colo&ur", "Input 2 colou&r", "Output &colour"};
  QPlainTextEdit *previews[3];
  QPushButton *fonts[3], *colours[3];
  for (int i = 0; i < 3; ++i) {
    const int left = 180 + i * 2340;
    previews[i] = objectNamed(new QPlainTextEdit(frame), names[i]);
    previews[i]->setGeometry(twipsBox(left, 240, 2172, 1812));
    {
      QFont design(QStringLiteral("Calibri"));
      design.setPointSizeF(11.25);
      previews[i]->setFont(design);
    }
    fonts[i] = objectNamed(new QPushButton(QString::fromLatin1(fontCaptions[i]), frame), fontNames[i]);
    fonts[i]->setGeometry(twipsBox(left, 2160, 2172, 420));
    colours[i] = objectNamed(new QPushButton(QString::fromLatin1(colourCaptions[i]), frame), colourNames[i]);
    colours[i]->setGeometry(twipsBox(left, 2640, 2172, 420));
    const ListId list = ListId(i);
    connect(fonts[i], &QPushButton::clicked, this, [this, list] { chooseFont(list); });
    connect(colours[i], &QPushButton::clicked, this, [this, list] { chooseColour(list); });
  }
  txtInput1 = previews[0];
  txtInput2 = previews[1];
  txtOutput = previews[2];
  cmdInput1Font = fonts[0];
  cmdInput2Font = fonts[1];
  cmdOutputFont = fonts[2];
  cmdInput1Colour = colours[0];
  cmdInput2Colour = colours[1];
  cmdOutputColour = colours[2];
  cmdOK = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOK");
  cmdOK->setGeometry(twipsBox(3000, 3420, 1440, 420));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  // Each preview looks like its list.
  for (int i = 0; i < 3; ++i) {
    previews[i]->setPlainText(QString::fromLatin1(samples[i]));
    applyListDisplay(previews[i], settings_.display(ListId(i)));
  }
}

void frmParameters::showModal(RosterSettings &settings, QWidget *parent) {
  frmParameters dialog(settings, parent);
  runModal(dialog);
}

QPlainTextEdit *frmParameters::preview(ListId list) const {
  switch (list) {
    case ListId::Input1: return txtInput1;
    case ListId::Input2: return txtInput2;
    case ListId::Output: return txtOutput;
  }
  return txtOutput;
}

void frmParameters::chooseFont(ListId list) {
  const std::optional<QFont> chosen = chooseFontFrom(this);
  if (!chosen || chosen->family().isEmpty()) return;
  QPlainTextEdit *box = preview(list);
  // The preview takes name, size, bold and italic; the lists have no
  // underline or strikeout to show.
  QFont font = box->font();
  font.setFamily(chosen->family());
  if (chosen->pointSizeF() > 0) font.setPointSizeF(shownPointSize(chosen->pointSizeF()));
  font.setBold(chosen->bold());
  font.setItalic(chosen->italic());
  box->setFont(font);
  // The list keeps what the preview shows, in whole points.
  ListDisplay d = settings_.display(list);
  d.fontName = box->font().family();
  d.fontSize = int(roundHalfEven(box->font().pointSizeF()));
  d.bold = box->font().bold() ? -1 : 0;
  d.italic = box->font().italic() ? -1 : 0;
  settings_.setDisplay(list, d);
}

void frmParameters::chooseColour(ListId list) {
  ListDisplay d = settings_.display(list);
  const QColor current = d.backColour >= 0 && d.backColour <= 0xFFFFFF ? colourFromValue(long(d.backColour))
                                                                       : QColor(Qt::white);
  const std::optional<QColor> chosen = chooseColourFrom(this, current);
  // Black leaves the list as it was, as it always has: the text stays
  // black, and a black background would hide every item.
  if (!chosen || !chosen->isValid() || colourValue(*chosen) == 0) return;
  QPlainTextEdit *box = preview(list);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, *chosen);
  box->setPalette(palette);
  d.backColour = colourValue(box->palette().color(QPalette::Base));
  settings_.setDisplay(list, d);
}

}  // namespace vh::roster

#include "html_editor/frame/settings_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/command_grid.h"
#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

namespace {

QString yesNo(qint64 value) { return value == 1 ? QStringLiteral("YES") : QStringLiteral("NO"); }

}  // namespace

QString smartQuoteReport(const SmartQuoteConversion &run, bool doubleToSingle) {
  return QLatin1Char(' ') + quoteConversionReport(run, doubleToSingle);
}

frmSettings::frmSettings(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(QStringLiteral("Settings"));
  auto *layout = new QVBoxLayout(this);
  const auto box = [this, layout](const char *name, const char *caption) {
    auto *b = objectNamed(new QCheckBox(QString::fromUtf8(caption), this), name);
    layout->addWidget(b);
    return b;
  };
  chkSmartQuotes = box("chkSmartQuotes", "Use &smart quotes when typing");
  chkSmallBullet = box("chkSmallBullet", "Convert small bullet to hard space");
  layout->addWidget(new QLabel(QStringLiteral("( Shift-Space enters a small bullet in text pad )"), this));
  chkDoubleCheckExit = box("chkDoubleCheckExit", "Double check program exit");
  chkMarkupColouring = box("chkMarkupColouring", "Use markup colouring (for files less than 100K)");
  auto *buttons = new QGridLayout;
  const auto button = [this](const char *name, const char *caption) {
    auto *b = objectNamed(new QPushButton(QString::fromUtf8(caption), this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdShowInfo = button("cmdShowInfo", "Show &info on save");
  cmdErrorMessages = button("cmdErrorMessages", "&Error messages");
  cmdControlFont = button("cmdControlFont", "&Control font");
  cmdMenuFont = button("cmdMenuFont", "&Menu font");
  cmdDockstripFont = button("cmdDockstripFont", "&Dockstrip font");
  buttons->addWidget(cmdShowInfo, 0, 0);
  buttons->addWidget(cmdErrorMessages, 0, 1);
  buttons->addWidget(cmdControlFont, 1, 0);
  buttons->addWidget(cmdMenuFont, 1, 1);
  buttons->addWidget(cmdDockstripFont, 2, 0);
  layout->addLayout(buttons);
  chkDoubleToSingle = box("chkDoubleToSingle", "Convert double to single quotes");
  chkRemoveFirst = box("chkRemoveFirst", "Remove all previous quotes first");
  cmdConvert = button("cmdConvert", "Con&vert plain to smart quotes");
  layout->addWidget(cmdConvert);
  layout->addWidget(new QLabel(QStringLiteral("( Conversion begins at current position in text )"), this));
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdOk->setDefault(true);
  layout->addWidget(cmdOk, 0, Qt::AlignRight);

  PositionalSettings &s = g_.settings;
  chkSmartQuotes->setChecked(s.number(line::SmartQuotesWhenTyping) == 1);
  chkSmallBullet->setChecked(s.number(line::SmallBulletToHardSpace) == 1);
  chkDoubleCheckExit->setChecked(s.number(line::DoubleCheckExit) == 1);
  chkMarkupColouring->setChecked(s.number(line::UseMarkupColouring) == 1);
  const auto takesValue = [this, &s](QCheckBox *b, int settingsLine) {
    connect(b, &QCheckBox::clicked, this, [&s, b, settingsLine] { s.setValue(settingsLine, b->isChecked() ? 1 : 0); });
  };
  takesValue(chkSmallBullet, line::SmallBulletToHardSpace);
  takesValue(chkDoubleCheckExit, line::DoubleCheckExit);
  takesValue(chkMarkupColouring, line::UseMarkupColouring);
  connect(chkDoubleToSingle, &QCheckBox::clicked, this, [this] { DoubleToSingle = chkDoubleToSingle->isChecked(); });
  connect(chkRemoveFirst, &QCheckBox::clicked, this, [this] { RemoveFirst = chkRemoveFirst->isChecked(); });
  connect(cmdShowInfo, &QPushButton::clicked, this, &frmSettings::AskShowInfoOnSave);
  connect(cmdErrorMessages, &QPushButton::clicked, this, &frmSettings::AskErrorMessages);
  connect(cmdControlFont, &QPushButton::clicked, this, &frmSettings::ChooseControlFont);
  connect(cmdMenuFont, &QPushButton::clicked, this, &frmSettings::ChooseMenuFont);
  connect(cmdDockstripFont, &QPushButton::clicked, this, &frmSettings::ChooseDockstripFont);
  connect(cmdConvert, &QPushButton::clicked, this, &frmSettings::ConvertPlainToSmartQuotes);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  ApplyUserFontToControls(this, 0);
  adjustSize();
  CentreFormOnScreen(this, parent);
}

void frmSettings::showModal(Pagewright &g, QWidget *parent) {
  frmSettings w(g, parent);
  runModal(w);
}

void frmSettings::done(int result) {
  g_.settings.setValue(line::SmartQuotesWhenTyping, chkSmartQuotes->isChecked() ? 1 : 0);
  QDialog::done(result);
}

void frmSettings::AskShowInfoOnSave() {
  const int answer = msgBox(QStringLiteral("Show file info after saving to disk?\r\n\r\nCurrent value: ") +
                                yesNo(g_.settings.number(line::ShowInfoOnSave)),
                            mb::YesNo | mb::Question, QString(), this);
  g_.settings.setValue(line::ShowInfoOnSave, answer == mb::Yes ? 1 : 0);
}

void frmSettings::AskErrorMessages() {
  const int answer = msgBox(
      QStringLiteral("Show error messages triggered by file operations ?\r\n\r\n"
                     "( such messages may occur when writing/deleting files on disk if you\r\n"
                     "  do not have appropriate permission within your version of Windows )\t"),
      mb::YesNo | mb::Question, QString(), this);
  g_.settings.setValue(line::ShowFileErrors, answer == mb::Yes ? 1 : 0);
}

namespace {
FontSetting fontOfLines(const PositionalSettings &s, int nameLine) {
  return FontSetting{s.text(nameLine), int(s.number(nameLine + 1)), s.number(nameLine + 2) != 0};
}
void storeFont(PositionalSettings &s, int nameLine, const FontSetting &f) {
  s.setValue(nameLine, f.name);
  s.setValue(nameLine + 1, f.size);
  s.setValue(nameLine + 2, f.bold ? 1 : 0);
}
QFont fontOf(const FontSetting &f, const QFont &base) {
  QFont font = base;
  if (!f.name.isEmpty()) font.setFamily(f.name);
  if (f.size > 0) font.setPointSize(f.size);
  font.setBold(f.bold);
  return font;
}
}  // namespace

void frmSettings::ChooseControlFont() {
  PositionalSettings &s = g_.settings;
  if (const std::optional<FontSetting> chosen = ChooseFontSetting(this, fontOfLines(s, line::ControlFontName)))
    storeFont(s, line::ControlFontName, *chosen);
  // A cancelled dialog still asks whether the font is used.
  const int answer = msgBox(QStringLiteral("Use custom font for controls?\r\n\r\nCurrent value: ") +
                                yesNo(s.number(line::UseControlFont)),
                            mb::YesNo | mb::Question, QString(), this);
  s.setValue(line::UseControlFont, answer == mb::Yes ? 1 : 0);
}

void frmSettings::ChooseMenuFont() {
  PositionalSettings &s = g_.settings;
  const std::optional<FontSetting> chosen = ChooseFontSetting(this, fontOfLines(s, line::MenuFontName));
  if (!chosen) return;
  storeFont(s, line::MenuFontName, *chosen);
  g_.main().menuBar()->setFont(fontOf(*chosen, g_.main().menuBar()->font()));
}

void frmSettings::ChooseDockstripFont() {
  PositionalSettings &s = g_.settings;
  const std::optional<FontSetting> chosen = ChooseFontSetting(this, fontOfLines(s, line::DockstripFontName));
  if (!chosen) return;
  storeFont(s, line::DockstripFontName, *chosen);
  if (CommandGrid *grid = g_.main().iGrid1) grid->setFont(fontOf(*chosen, grid->font()));
}

void frmSettings::ConvertPlainToSmartQuotes() {
  QApplication::beep();
  if (msgBox(QStringLiteral("Convert quotes now ?"), mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  TextControl *pad = g_.activeTextPad();
  SmartQuoteConversion run;
  int caret = 0;
  if (pad) {
    caret = pad->selStart();
    run = convertPlainToSmartQuotesInText(*pad, RemoveFirst == 1, DoubleToSingle == 1);
  }
  QApplication::beep();
  msgBox(smartQuoteReport(run, DoubleToSingle == 1), mb::OkOnly | mb::Information, QString(), this);
  if (pad) {
    pad->setSelStart(caret);
    pad->setFocus();
    if (DocumentWindowBase *w = g_.activeDocument()) {
      const int slot = g_.slotOf(w);
      if (slot > 0 && slot < g_.DocumentSlots.size()) g_.DocumentSlots[slot].Altered = -1;
      pad->setDataChanged(true);
    }
    g_.ShowDocumentAltered();
  }
  accept();
}

}  // namespace vh::pagewright

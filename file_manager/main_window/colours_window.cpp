#include "file_manager/main_window/colours_window.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

void paintSample(QLabel *sample, qint64 colour) {
  sample->setAutoFillBackground(true);
  QPalette p = sample->palette();
  p.setColor(QPalette::Window, colour > 0 ? colourFromValue(long(colour)) : sample->parentWidget()->palette().color(QPalette::Window));
  sample->setPalette(p);
}

}  // namespace

frmColours::frmColours(frmFileManager &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmColours"));
  setWindowTitle(QStringLiteral("Set colours and font"));
  auto button = [this](const char *name, const char *caption) {
    return objectNamed(new QPushButton(QString::fromUtf8(caption), this), name);
  };
  auto sample = [this](const char *name) {
    auto *l = objectNamed(new QLabel(this), name);
    l->setFrameShape(QFrame::Panel);
    l->setMinimumWidth(twipsToPixels(900));
    return l;
  };
  auto check = [this](const char *name, const char *caption) {
    return objectNamed(new QCheckBox(QString::fromUtf8(caption), this), name);
  };
  cmdColour1 = button("cmdColour1", "&File list colour");
  cmdColour2 = button("cmdColour2", "&List view colour");
  cmdColour3 = button("cmdColour3", "&Path/template colour");
  lblColour1 = sample("lblColour1");
  lblColour2 = sample("lblColour2");
  lblColour3 = sample("lblColour3");
  cmdButtonColour = button("cmdButtonColour", "&Button colour");
  chkYesButtonColours = check("chkYesButtonColours", "Display buttons in colour");
  chkUseControlFonts = check("chkUseControlFonts", "Use control font?");
  chkDockstripButtonColour = check("chkDockstripButtonColour", "Dockstrip uses button colour");
  cmdListingFont = button("cmdListingFont", "Listing &font");
  cmdMenuFont = button("cmdMenuFont", "Me&nu font");
  cmdControlFont = button("cmdControlFont", "Con&trol font");
  cmdDockstripFont = button("cmdDockstripFont", "&Dockstrip font");
  cmdTextBoxFont = button("cmdTextBoxFont", "Input &line font");
  cmdClose = button("cmdClose", "&Close");

  auto *grid = new QGridLayout(this);
  grid->addWidget(cmdColour1, 0, 0);
  grid->addWidget(lblColour1, 0, 1);
  grid->addWidget(cmdColour2, 1, 0);
  grid->addWidget(lblColour2, 1, 1);
  grid->addWidget(cmdColour3, 2, 0);
  grid->addWidget(lblColour3, 2, 1);
  grid->addWidget(cmdButtonColour, 3, 0);
  grid->addWidget(chkYesButtonColours, 4, 0, 1, 2);
  grid->addWidget(chkDockstripButtonColour, 5, 0, 1, 2);
  grid->addWidget(chkUseControlFonts, 6, 0, 1, 2);
  grid->addWidget(cmdListingFont, 0, 2);
  grid->addWidget(cmdMenuFont, 1, 2);
  grid->addWidget(cmdControlFont, 2, 2);
  grid->addWidget(cmdDockstripFont, 3, 2);
  grid->addWidget(cmdTextBoxFont, 4, 2);
  grid->addWidget(cmdClose, 6, 2);

  ShelverSettings &s = main_.settings;
  connect(cmdColour1, &QPushButton::clicked, this, [this] { ChooseLineColour(line::TreeColour, lblColour1); });
  connect(cmdColour2, &QPushButton::clicked, this, [this] { ChooseLineColour(line::ListColour, lblColour2); });
  connect(cmdColour3, &QPushButton::clicked, this, [this] { ChooseLineColour(line::BoxColour, lblColour3); });
  connect(cmdButtonColour, &QPushButton::clicked, this, &frmColours::ChooseButtonColour);
  connect(chkYesButtonColours, &QCheckBox::clicked, this, [&s](bool on) {
    s.set(line::ButtonColoursShown, on ? 1 : 0);
    // Coloured buttons and the white Windows 10/11 style exclude each other.
    if (on) s.set(line::Windows10Style, 0);
  });
  connect(chkUseControlFonts, &QCheckBox::clicked, this, [&s](bool on) { s.set(line::UseControlFont, on ? 1 : 0); });
  connect(chkDockstripButtonColour, &QCheckBox::clicked, this,
          [&s](bool on) { s.set(line::DockstripUsesButtonColour, on ? 1 : 0); });
  connect(cmdListingFont, &QPushButton::clicked, this, [this] {
    if (ChooseFontLines(line::ListFontName, line::ListFontSize, line::ListFontBold, line::ListFontItalic, true))
      main_.applyListingFont();
  });
  connect(cmdMenuFont, &QPushButton::clicked, this, [this] {
    if (ChooseFontLines(line::MenuFontName, line::MenuFontSize, line::MenuFontBold, 0, false)) main_.applyMenuFont();
  });
  connect(cmdControlFont, &QPushButton::clicked, this, [this] {
    if (ChooseFontLines(line::ControlFontName, line::ControlFontSize, line::ControlFontBold, 0, false))
      ApplyUserFontToControls(this, 0);
  });
  connect(cmdDockstripFont, &QPushButton::clicked, this, [this] {
    if (!ChooseFontLines(line::DockstripFontName, line::DockstripFontSize, line::DockstripFontBold, 0, true)) return;
    main_.applyListingFont();
    main_.applyDockstripFont();
  });
  connect(cmdTextBoxFont, &QPushButton::clicked, this,
          [this] { ChooseFontLines(line::ListBoxFontName, line::ListBoxFontSize, 0, 0, true); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  paintSample(lblColour1, s.number(line::TreeColour));
  paintSample(lblColour2, s.number(line::ListColour));
  paintSample(lblColour3, s.number(line::BoxColour));
  chkUseControlFonts->setChecked(s.number(line::UseControlFont) == 1);
  chkYesButtonColours->setChecked(s.number(line::ButtonColoursShown) == 1);
  chkDockstripButtonColour->setChecked(s.number(line::DockstripUsesButtonColour) == 1);
  resize(sizeHint());
}

void frmColours::showModal(frmFileManager &main) {
  {
    frmColours w(main);
    runModal(w);
  }
  // The tree, the list and the boxes in their colours.
  main.applyColours();
}

void frmColours::ChooseLineColour(int line, QLabel *sample) {
  const long chosen = PickColour(this, true, long(main_.settings.number(line)));
  // Black is not taken: 0 is the value of a colour never chosen.
  if (chosen <= 0) return;
  main_.settings.set(line, qint64(chosen));
  paintSample(sample, chosen);
}

void frmColours::ChooseButtonColour() {
  const long chosen = PickColour(&main_, true, long(main_.settings.number(line::ButtonColour)));
  main_.settings.set(line::ButtonColour, qint64(chosen));
  if (chosen != -1) main_.ColourMainWindow();
}

bool frmColours::ChooseFontLines(int nameLine, int sizeLine, int boldLine, int italicLine, bool emptyNameKeeps) {
  ShelverSettings &s = main_.settings;
  QFont initial = font();
  if (!s.text(nameLine).trimmed().isEmpty()) initial.setFamily(s.text(nameLine).trimmed());
  if (s.number(sizeLine) > 0) initial.setPointSize(int(s.number(sizeLine)));
  if (boldLine) initial.setBold(s.number(boldLine) != 0);
  if (italicLine) initial.setItalic(s.number(italicLine) != 0);
  const std::optional<QFont> chosen = ChooseFont(this, initial);
  if (!chosen || (emptyNameKeeps && chosen->family().trimmed().isEmpty())) return false;
  s.set(nameLine, chosen->family());
  s.set(sizeLine, qint64(std::lround(chosen->pointSizeF() > 0 ? chosen->pointSizeF() : chosen->pointSize())));
  if (boldLine) s.set(boldLine, chosen->bold() ? 1 : 0);
  if (italicLine) s.set(italicLine, chosen->italic() ? 1 : 0);
  return true;
}

}  // namespace vh::shelver

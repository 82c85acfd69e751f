#include "file_manager/lists/grid_colours_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

frmColoursForGrid::frmColoursForGrid(ShelverSettings &settings, QWidget *parent)
    : QDialog(parent),
      settings_(settings),
      openedEven_(settings.number(grid_colours_line::Even)),
      openedOdd_(settings.number(grid_colours_line::Odd)),
      openedSame_(settings.number(grid_colours_line::Same)) {
  setObjectName(QStringLiteral("frmColoursForGrid"));
  setWindowTitle(QStringLiteral("Colours for grid"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Host::current().DialogResult = 0;
  auto button = [this](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdColourEven = button("cmdColourEven", QStringLiteral("Even row colour"));
  cmdColourOdd = button("cmdColourOdd", QStringLiteral("Odd row colour"));
  cmdApply = button("cmdApply", QStringLiteral("&Apply"));
  cmdClose = button("cmdClose", QStringLiteral("&Close"));
  const auto swatch = [this](const char *name) {
    auto *label = objectNamed(new QLabel(this), name);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    label->setMinimumSize(twipsToPixels(1200), twipsToPixels(360));
    return label;
  };
  lblGridColourEven = swatch("lblGridColourEven");
  lblGridColourOdd = swatch("lblGridColourOdd");
  chkEvenOddColourSame = objectNamed(new QCheckBox(QStringLiteral("Same colour for even and odd rows"), this),
                                     "chkEvenOddColourSame");
  auto *grid = new QGridLayout(this);
  grid->addWidget(cmdColourEven, 0, 0);
  grid->addWidget(lblGridColourEven, 0, 1);
  grid->addWidget(cmdColourOdd, 1, 0);
  grid->addWidget(lblGridColourOdd, 1, 1);
  grid->addWidget(chkEvenOddColourSame, 2, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("( Even row colour = only colour used )"), this), 3, 0, 1, 2);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdApply);
  buttons->addWidget(cmdClose);
  grid->addLayout(buttons, 4, 0, 1, 2);
  chkEvenOddColourSame->setChecked(openedSame_ == 1);
  connect(cmdColourEven, &QPushButton::clicked, this, &frmColoursForGrid::ChooseEven);
  connect(cmdColourOdd, &QPushButton::clicked, this, &frmColoursForGrid::ChooseOdd);
  connect(chkEvenOddColourSame, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(grid_colours_line::Same, on ? 1 : 0); });
  connect(cmdApply, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 1;
    accept();
  });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  showColours();
}

bool frmColoursForGrid::ask(ShelverSettings &settings, QWidget *parent) {
  frmColoursForGrid w(settings, parent);
  CentreFormOnMain(&w, 0);
  runModal(w);
  return Host::current().DialogResult == 1;
}

void frmColoursForGrid::showColours() {
  for (const auto &[label, line] : {std::pair{lblGridColourEven, grid_colours_line::Even},
                                    std::pair{lblGridColourOdd, grid_colours_line::Odd}}) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colourFromValue(long(settings_.number(line))));
    label->setPalette(p);
  }
}

void frmColoursForGrid::choose(int line) {
  long colour = long(settings_.number(line));
  // A cancelled dialog keeps the colour it started on.
  if (!ChooseColourSetting(this, true, colour)) return;
  settings_.set(line, qint64(colour));
  showColours();
}

void frmColoursForGrid::ChooseEven() { choose(grid_colours_line::Even); }

void frmColoursForGrid::ChooseOdd() { choose(grid_colours_line::Odd); }

void frmColoursForGrid::done(int r) {
  // Every way out but "&Apply" (the one that accepts) leaves the colours as
  // they were, whatever a window opened meanwhile left in DialogResult.
  if (r != QDialog::Accepted) {
    Host::current().DialogResult = 0;
    settings_.set(grid_colours_line::Even, openedEven_);
    settings_.set(grid_colours_line::Odd, openedOdd_);
    settings_.set(grid_colours_line::Same, openedSame_);
  }
  QDialog::done(r);
}

}  // namespace vh::shelver

#include "html_editor/frame/graphical_settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"
#include "html_editor/frame/pagewright.h"
#include "html_editor/frame/pagewright_settings.h"

namespace vh::pagewright {

frmGraphicEditSettings::frmGraphicEditSettings(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmGraphicEditSettings"));
  setWindowTitle(QStringLiteral("Graphical editor settings"));
  cmdGetFontNameSize = objectNamed(new QPushButton(QStringLiteral("Font name/size"), this), "cmdGetFontNameSize");
  lblGraphicalEditFontName = objectNamed(new QLabel(this), "lblGraphicalEditFontName");
  lblGraphicalEditFontSize = objectNamed(new QLabel(this), "lblGraphicalEditFontSize");
  chkGraphicalEditFontBold = objectNamed(new QCheckBox(QStringLiteral("Use bold type"), this), "chkGraphicalEditFontBold");
  chkGraphicalEditHideToolbar = objectNamed(new QCheckBox(QStringLiteral("Hide tool bar"), this), "chkGraphicalEditHideToolbar");
  chkGraphicalEditHideDOMbar = objectNamed(new QCheckBox(QStringLiteral("Hide DOM bar"), this), "chkGraphicalEditHideDOMbar");
  lstZoom = objectNamed(new QListWidget(this), "lstZoom");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdClose->setDefault(true);
  auto *grid = new QGridLayout(this);
  grid->addWidget(cmdGetFontNameSize, 0, 0);
  grid->addWidget(lblGraphicalEditFontName, 0, 1);
  grid->addWidget(lblGraphicalEditFontSize, 0, 2);
  grid->addWidget(chkGraphicalEditFontBold, 1, 0, 1, 3);
  grid->addWidget(chkGraphicalEditHideToolbar, 2, 0, 1, 3);
  grid->addWidget(chkGraphicalEditHideDOMbar, 3, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Zoom value"), this), 4, 0);
  grid->addWidget(lstZoom, 4, 1, 1, 2);
  grid->addWidget(cmdClose, 5, 2);
  const PositionalSettings &s = g_.settings;
  fontName_ = s.text(line::GraphicalFontName);
  fontSize_ = int(s.number(line::GraphicalFontSize));
  lblGraphicalEditFontName->setText(fontName_);
  lblGraphicalEditFontSize->setText(QString::number(fontSize_).trimmed());
  chkGraphicalEditFontBold->setChecked(s.number(line::GraphicalFontBold) == 1);
  chkGraphicalEditHideToolbar->setChecked(s.number(line::GraphicalHideToolbar) == 1);
  chkGraphicalEditHideDOMbar->setChecked(s.number(line::GraphicalHideDomBar) == 1);
  for (int i = 1; i <= 6; ++i) lstZoom->addItem(QStringLiteral(" %1 ").arg(i));
  // A kept value outside 1 to 6 (a hand-edited file) selects the nearest.
  lstZoom->setCurrentRow(std::clamp(int(s.number(line::GraphicalZoom)), 1, 6) - 1);
  lstZoom->setMaximumHeight(lstZoom->sizeHintForRow(0) * 7);
  connect(cmdGetFontNameSize, &QPushButton::clicked, this, [this] { GetFontNameSize(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { Close(); });
  ApplyUserFontToControls(this, 0);
}

void frmGraphicEditSettings::showModal(Pagewright &g, QWidget *parent) {
  frmGraphicEditSettings window(g, parent);
  runModal(window);
}

void frmGraphicEditSettings::GetFontNameSize() {
  QFont start(fontName_.isEmpty() ? font().family() : fontName_);
  if (fontSize_ > 0) start.setPointSize(fontSize_);
  const std::optional<QFont> chosen = ChooseFont(this, start);
  if (!chosen || chosen->family().isEmpty()) return;
  fontName_ = chosen->family();
  fontSize_ = int(std::lround(chosen->pointSizeF()));
  lblGraphicalEditFontName->setText(fontName_);
  lblGraphicalEditFontSize->setText(QString::number(fontSize_));
}

void frmGraphicEditSettings::Close() {
  PositionalSettings &s = g_.settings;
  s.setValue(line::GraphicalFontName, fontName_);
  s.setValue(line::GraphicalFontSize, fontSize_);
  s.setValue(line::GraphicalFontBold, chkGraphicalEditFontBold->isChecked() ? 1 : 0);
  s.setValue(line::GraphicalHideToolbar, chkGraphicalEditHideToolbar->isChecked() ? 1 : 0);
  s.setValue(line::GraphicalHideDomBar, chkGraphicalEditHideDOMbar->isChecked() ? 1 : 0);
  s.setValue(line::GraphicalZoom, std::max(0, lstZoom->currentRow()) + 1);
  accept();
}

}  // namespace vh::pagewright

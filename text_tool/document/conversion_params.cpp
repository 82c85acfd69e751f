#include "text_tool/document/conversion_params.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

frmConversionParams::frmConversionParams(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmConversionParams"));
  setWindowTitle(QStringLiteral("Conversion parameters"));
  auto *frame = new QGroupBox(this);
  auto *boxes = new QVBoxLayout(frame);
  auto check = [&](const char *name, const char *caption, int settingLine) {
    auto *box = objectNamed(new QCheckBox(QLatin1String(caption), frame), name);
    box->setChecked(wb_.settings.number(settingLine) == 1);
    boxes->addWidget(box);
    return box;
  };
  chkAddHeader = check("chkAddHeader", "Add header to HTML output", line::HtmlAddHeader);
  chk2BRtoP = check("chk2BRtoP", "Change 2 x <BR> to <P>", line::HtmlBreaksToParagraphs);
  chkSpanOrFont = check("chkSpanOrFont", "Use <SPAN> not <FONT>", line::HtmlSpanNotFont);
  chkSimpleToSmartQuotes = check("chkSimpleToSmartQuotes", "Simple to smart quotes", line::HtmlSmartQuotes);
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Continue"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("C&ancel"), this), "cmdCancel");
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
}

void frmConversionParams::done(int result) {
  // The choices are kept however the window is left.
  WorkbenchSettings &s = wb_.settings;
  s.set(line::HtmlAddHeader, chkAddHeader->isChecked() ? 1 : 0);
  s.set(line::HtmlBreaksToParagraphs, chk2BRtoP->isChecked() ? 1 : 0);
  s.set(line::HtmlSpanNotFont, chkSpanOrFont->isChecked() ? 1 : 0);
  s.set(line::HtmlSmartQuotes, chkSimpleToSmartQuotes->isChecked() ? 1 : 0);
  QDialog::done(result);
}

void frmConversionParams::showModal(Workbench &wb, QWidget *parent) {
  frmConversionParams window(wb, parent);
  runModal(window);
}

}  // namespace vh::workbench

#include "moc_conversion_params.cpp"

#include "common/text_windows/macro_settings_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"

namespace vh {

frmMacroSettings::frmMacroSettings(QWidget *parent, bool altDChoices) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMacroSettings"));
  setWindowTitle(QStringLiteral("Macro settings"));
  Host &h = Host::current();
  auto *layout = new QVBoxLayout(this);
  auto *options = new QGroupBox(QStringLiteral(" Macro options "), this);
  auto *ol = new QVBoxLayout(options);
  auto box = [&](QCheckBox *&b, const char *name, const QString &caption, const QString &role) {
    b = new QCheckBox(caption, options);
    b->setObjectName(QLatin1String(name));
    b->setChecked(h.setting(role, 0).toInt() == 1);
    connect(b, &QCheckBox::clicked, this, [role](bool on) { Host::current().setSetting(role, on ? 1 : 0); });
    ol->addWidget(b);
  };
  box(chkConfirmMacroBegin, "chkConfirmMacroBegin", QStringLiteral("Confirm start of macro"),
      QStringLiteral("MacroConfirmStart"));
  box(chkAutoSaveMacro, "chkAutoSaveMacro", QStringLiteral("Autosave macro on exiting processor"),
      QStringLiteral("AutoSaveMacro"));
  box(chkMacroVerbose, "chkMacroVerbose", QStringLiteral("Confirm each step of macro"),
      QStringLiteral("MacroConfirmEachStep"));
  layout->addWidget(options);
  if (altDChoices) {
  auto *altD = new QGroupBox(this);
  auto *al = new QVBoxLayout(altD);
  al->addWidget(new QLabel(QStringLiteral("Use <Alt-D> to activate one of the following:"), altD));
  const int current = h.setting(QStringLiteral("Cleaning.AltDChoice"), 0).toInt();
  auto option = [&](QRadioButton *&b, const char *name, const QString &caption, int value) {
    b = new QRadioButton(caption, altD);
    b->setObjectName(QLatin1String(name));
    b->setAutoExclusive(false);  // choice 4 ticks none of them
    b->setChecked(current == value);
    connect(b, &QRadioButton::clicked, this, [this, b, value] {
      for (QRadioButton *other : {Option1, Option2, Option3, Option4}) other->setChecked(other == b);
      Host::current().setSetting(QStringLiteral("Cleaning.AltDChoice"), value);
    });
    al->addWidget(b);
  };
  option(Option1, "Option1", QStringLiteral("Formatting macro"), 0);
  option(Option2, "Option2", QStringLiteral("Case alteration"), 1);
  option(Option3, "Option3", QStringLiteral("Outline tree of text"), 2);
  option(Option4, "Option4", QStringLiteral("Run macro module"), 3);
  layout->addWidget(altD);
  }
  auto *close = new QPushButton(QStringLiteral("C&lose"), this);
  close->setObjectName(QStringLiteral("cmdCloseWindow"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignRight);
  ApplyWindowStyle(this);
}

void frmMacroSettings::showModal(QWidget *parent, bool altDChoices) {
  frmMacroSettings w(parent, altDChoices);
  runModal(w);
}

}  // namespace vh

#include "database_editor/delimited_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/database_windows/table_source.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh::vault {

QString delimitedLine(const QStringList &values, const QList<bool> &numeric, const DelimitedLayout &layout) {
  QString line;
  for (qsizetype k = 0; k < values.size(); ++k) {
    if (layout.tab) {
      line += values[k] + QLatin1Char('\t');
      continue;
    }
    if (k > 0) line += QLatin1Char(',');
    if (numeric.value(k))
      line += values[k];
    else
      line += layout.delimiter + values[k] + layout.delimiter;
  }
  return line;
}

bool breaksDelimitedLayout(const QString &value, const DelimitedLayout &layout) {
  if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) return true;
  // The reader splits on commas in either layout.
  if (value.contains(QLatin1Char(','))) return true;
  if (layout.tab) return value.contains(QLatin1Char('\t'));
  return !layout.delimiter.isEmpty() && value.contains(layout.delimiter);
}

QString delimitedText(const TableSource &source, const QList<int> &rows, const DelimitedLayout &layout,
                      QList<int> *broken) {
  QList<bool> numeric;
  for (const dbase::Field &f : source.table().fields()) numeric.push_back(f.type == 'N' || f.type == 'F');
  QString text;
  QStringList values;
  for (int r : rows) {
    values.clear();
    bool bad = false;
    for (int k = 0; k < source.fieldCount(); ++k) {
      values.push_back(source.text(r, k));
      bad = bad || breaksDelimitedLayout(values.back(), layout);
    }
    if (bad && broken) broken->push_back(r + 1);
    text += delimitedLine(values, numeric, layout);
    text += QStringLiteral("\r\n");
  }
  return text;
}

DelimitedChoices &delimitedChoices() {
  static DelimitedChoices choices;
  return choices;
}

frmDelimDb::frmDelimDb(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDelimDb"));
  DelimitedChoices &c = delimitedChoices();
  import_ = c.DialogResult == 99;
  setWindowTitle(import_ ? QStringLiteral("Specify delimiter type before importing records")
                         : QStringLiteral("Convert database to delimited text"));
  auto *target = new QGroupBox(QStringLiteral("Target for output"), this);
  optClipboard = objectNamed(new QRadioButton(QStringLiteral("&Send output to Windows clipboard"), target), "optClipboard");
  optFile = objectNamed(new QRadioButton(QStringLiteral("&Write output to file on disk"), target), "optFile");
  chkAllLoaded = objectNamed(new QCheckBox(QStringLiteral("Convert all loaded databases to delimited texts"), target),
                             "chkAllLoaded");
  chkOnlySelected = objectNamed(new QCheckBox(QStringLiteral("Only convert selected records"), target), "chkOnlySelected");
  chkTab = objectNamed(new QCheckBox(QStringLiteral("Use TAB as delimiter"), target), "chkTab");
  txtDelimiterCharacter = objectNamed(new QLineEdit(c.DelimiterCharacter, target), "txtDelimiterCharacter");
  txtDelimitedFile = objectNamed(new QLineEdit(c.DelimitedFilePath, target), "txtDelimitedFile");
  (c.DelimitedToFile == 1 ? optFile : optClipboard)->setChecked(true);
  chkOnlySelected->setChecked(c.OnlySelectedRecords == 1);
  chkTab->setChecked(c.UseTabAsDelimiter == 1);
  if (import_)
    for (QWidget *w : std::initializer_list<QWidget *>{optClipboard, optFile, chkAllLoaded, chkOnlySelected, txtDelimitedFile})
      w->setEnabled(false);
  auto *form = new QVBoxLayout(target);
  form->addWidget(optClipboard);
  form->addWidget(optFile);
  form->addWidget(chkAllLoaded);
  form->addWidget(chkOnlySelected);
  form->addWidget(chkTab);
  auto *fields = new QFormLayout;
  fields->addRow(QStringLiteral("Delimiter"), txtDelimiterCharacter);
  fields->addRow(QStringLiteral("Output delimited text file"), txtDelimitedFile);
  form->addLayout(fields);
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdCancel->setDefault(true);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(target);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  resize(std::max(sizeHint().width(), twipsToPixels(7200)), sizeHint().height());
  connect(chkTab, &QCheckBox::toggled, this, [](bool on) { delimitedChoices().UseTabAsDelimiter = on ? 1 : 0; });
  connect(cmdProceed, &QPushButton::clicked, this, &frmDelimDb::Proceed);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    delimitedChoices().DialogResult = 0;
    reject();
  });
  // Closed any other way: cancelled.
  c.DialogResult = 0;
}

void frmDelimDb::showModal(QWidget *parent) {
  frmDelimDb dialog(parent);
  runModal(dialog);
}

void frmDelimDb::Proceed() {
  DelimitedChoices &c = delimitedChoices();
  const bool tab = chkTab->isChecked();
  // Without a delimiter a text field's value could not be told apart.
  if (!tab && txtDelimiterCharacter->text().isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("Please enter a delimiter, or use TAB as delimiter."), mb::OkOnly | mb::Exclamation);
    return;
  }
  c.UseTabAsDelimiter = tab ? 1 : 0;
  c.DelimiterCharacter = txtDelimiterCharacter->text();
  if (!import_) {
    c.DelimitedToFile = optFile->isChecked() ? 1 : 0;
    c.DelimitedFilePath = txtDelimitedFile->text();
    c.ConvertAllLoaded = chkAllLoaded->isChecked() ? 1 : 0;
    c.OnlySelectedRecords = chkOnlySelected->isChecked() ? 1 : 0;
    if (c.ConvertAllLoaded == 1 && c.DelimitedToFile == 0) {
      QApplication::beep();
      msgBox(QStringLiteral("If you convert all databases, the target cannot be the clipboard"), mb::OkOnly);
      return;
    }
  }
  c.DialogResult = 1;
  accept();
}

}  // namespace vh::vault

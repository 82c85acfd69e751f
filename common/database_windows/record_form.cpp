#include "common/database_windows/record_form.h"

#include <limits>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/database_windows/table_source.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {

const QString kFocusedColour = QStringLiteral("background-color: #FFFFF7;");

bool numericField(const dbase::Field &f) { return f.type == 'N' || f.type == 'F'; }

}  // namespace

QString firstFieldListEntry(const QString &firstValue, int number) {
  const QString value = firstValue.trimmed().isEmpty() ? QStringLiteral("! Empty") : firstValue;
  return value + QString(12, QLatin1Char(' ')) + QLatin1Char(' ') + QString::number(number);
}

int numberOfFirstFieldListEntry(const QString &entry) {
  const QString tail = entry.mid(entry.lastIndexOf(QLatin1Char(' ')) + 1);
  bool ok = false;
  const int n = tail.toInt(&ok);
  return ok && n > 0 ? n : 0;
}

int findRecordFrom(const TableSource &source, int fromRow, const QString &text) {
  if (text.isEmpty()) return -1;
  const int fields = source.fieldCount();
  for (int row = std::max(0, fromRow); row < source.rowCount(); ++row)
    for (int f = 0; f < fields; ++f)
      if (source.text(row, f).contains(text, Qt::CaseSensitive)) return row;
  return -1;
}

QString recordCopyText(const TableSource &source, int row) {
  QString out;
  const QList<dbase::Field> &fields = source.table().fields();
  for (int f = 0; f < source.fieldCount(); ++f) {
    QString value = source.text(row, f);
    if (fields.value(f).type != 'C' && fields.value(f).type != 'M') value = value.trimmed();
    if (value.isEmpty()) continue;
    out += value + QStringLiteral("\r\n");
  }
  return out;
}

frmFullScreen::frmFullScreen(TableSource &source, const QString &caption, Services services, QWidget *parent)
    : QDialog(parent), source_(source), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmFullScreen"));
  setWindowTitle(caption);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  lstFirstFieldName = objectNamed(new QListWidget(this), "lstFirstFieldName");
  // Wide enough to read a first field and its record number.
  lstFirstFieldName->setFixedWidth(std::max(twipsToPixels(1720), 180));
  picFields = objectNamed(new QScrollArea(this), "picFields");
  picFields->setWidgetResizable(true);
  lblStatus = objectNamed(new QLabel(this), "lblStatus");
  lblStatus->setFrameShape(QFrame::Panel);
  lblStatus->setFrameShadow(QFrame::Sunken);
  txtFindString = objectNamed(new QLineEdit(this), "txtFindString");
  auto button = [this](const char *name, const char *caption) {
    auto *b = objectNamed(new QPushButton(QString::fromUtf8(caption), this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdAdd = button("cmdAdd", "&Add ");
  cmdEdit = button("cmdEdit", "&Edit");
  cmdUpdate = button("cmdUpdate", "&Update");
  cmdDelete = button("cmdDelete", "De&lete");
  cmdPrevious = button("cmdPrevious", "&Page Up");
  cmdNext = button("cmdNext", "Page &Down");
  cmdFirst = button("cmdFirst", "&Beginning");
  cmdLast = button("cmdLast", "End of &Table");
  cmdInfo = button("cmdInfo", "&Info on db.");
  cmdCopy = button("cmdCopy", "C&opy");
  if (services_.namesHidden) cmdHideNames = button("cmdHideNames", "Field &names");
  if (services_.showText) cmdText = button("cmdText", "&Text");
  cmdFind = button("cmdFind", "&Find");
  cmdExit = button("cmdExit", "E&xit");
  if (services_.editorCaptions) {
    cmdLast->setText(QStringLiteral("End of &list"));
    cmdCopy->setText(QStringLiteral("&Copy"));
    cmdExit->setText(QStringLiteral("&Main level"));
  }

  auto *buttons = new QVBoxLayout;
  for (QPushButton *b : {cmdAdd, cmdEdit, cmdUpdate, cmdDelete, cmdPrevious, cmdNext, cmdFirst, cmdLast,
                         cmdHideNames, cmdInfo, cmdCopy, cmdText})
    if (b) buttons->addWidget(b);
  if (services_.editorCaptions) cmdInfo->hide();
  buttons->addStretch(1);
  buttons->addWidget(cmdExit);
  auto *middle = new QVBoxLayout;
  middle->addWidget(picFields, 1);
  middle->addWidget(lblStatus);
  auto *find = new QHBoxLayout;
  find->addWidget(txtFindString, 1);
  find->addWidget(cmdFind);
  middle->addLayout(find);
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(lstFirstFieldName);
  layout->addLayout(middle, 1);
  layout->addLayout(buttons);

  connect(cmdAdd, &QPushButton::clicked, this, &frmFullScreen::Add);
  connect(cmdEdit, &QPushButton::clicked, this, &frmFullScreen::StartEdit);
  connect(cmdUpdate, &QPushButton::clicked, this, [this] { Update(); });
  connect(cmdDelete, &QPushButton::clicked, this, &frmFullScreen::Delete);
  connect(cmdPrevious, &QPushButton::clicked, this, &frmFullScreen::GoToPreviousRecord);
  connect(cmdNext, &QPushButton::clicked, this, &frmFullScreen::GoToNextRecord);
  connect(cmdFirst, &QPushButton::clicked, this, &frmFullScreen::GoToFirstRecord);
  connect(cmdLast, &QPushButton::clicked, this, &frmFullScreen::GoToLastRecord);
  connect(cmdInfo, &QPushButton::clicked, this, [this] {
    if (services_.showInfo) services_.showInfo();
  });
  connect(cmdCopy, &QPushButton::clicked, this, &frmFullScreen::Copy);
  if (cmdHideNames) connect(cmdHideNames, &QPushButton::clicked, this, &frmFullScreen::ToggleFieldNames);
  if (cmdText) connect(cmdText, &QPushButton::clicked, this, [this] { services_.showText(this); });
  connect(cmdFind, &QPushButton::clicked, this, &frmFullScreen::Find);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  connect(txtFindString, &QLineEdit::returnPressed, this, &frmFullScreen::Find);
  connect(lstFirstFieldName, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    if (!Update()) return;
    const int n = numberOfFirstFieldListEntry(item->text());
    if (n > 0) GoToRecordNumber(n);
  });

  buildFields();
  applyNamesRule();
  RecordCount = source_.rowCount();
  resize(twipsToPixels(11000), twipsToPixels(7400));
  if (RecordCount == 0) {
    msgBox(QStringLiteral("Database is empty ! \r\n\r\nEnter records and try again."), mb::OkOnly | mb::Critical);
  } else {
    FillFirstFieldList();
    GoToRecordNumber(std::max(1, numberOfFirstFieldListEntry(lstFirstFieldName->item(0)->text())));
  }
  setButtonsForTable();
}

void frmFullScreen::showModal(TableSource &source, const QString &caption, Services services, TwipsRect &place,
                              QWidget *parent) {
  frmFullScreen form(source, caption, std::move(services), parent);
  restoreWindowPlacement(&form, place, parent);
  runModal(form);
  place = placementOf(&form);
}

void frmFullScreen::buildFields() {
  auto *area = new QWidget;
  auto *grid = new QGridLayout(area);
  grid->setVerticalSpacing(twipsToPixels(40));
  const QList<dbase::Field> &fields = source_.table().fields();
  for (int i = 0; i < fields.size(); ++i) {
    auto *label = new QLabel(fields[i].name.trimmed(), area);
    label->setObjectName(QStringLiteral("lblFieldName%1").arg(i));
    auto *box = new QLineEdit(area);
    box->setObjectName(QStringLiteral("txtFieldData%1").arg(i));
    if (fields[i].type == 'C') box->setMaxLength(fields[i].length);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, [this] { Changed = true; });
    grid->addWidget(label, i, 0);
    grid->addWidget(box, i, 1);
    lblFieldName << label;
    txtFieldData << box;
  }
  grid->setRowStretch(int(fields.size()), 1);
  grid->setColumnStretch(1, 1);
  picFields->setWidget(area);
}

void frmFullScreen::setButtonsForTable() {
  // An empty table has nothing to move to, edit, delete, copy, find or
  // describe: only adding a record and leaving act.
  const bool records = RecordCount > 0;
  for (QPushButton *b :
       {cmdEdit, cmdUpdate, cmdDelete, cmdPrevious, cmdNext, cmdFirst, cmdLast, cmdCopy, cmdFind, cmdInfo})
    b->setEnabled(records);
  for (QLineEdit *box : txtFieldData) box->setEnabled(records);
  txtFindString->setEnabled(records);
  lstFirstFieldName->setEnabled(records);
}

void frmFullScreen::ToggleFieldNames() {
  if (!services_.namesHidden) return;
  *services_.namesHidden = *services_.namesHidden == 0 ? 1200 : 0;
  applyNamesRule();
}

void frmFullScreen::applyNamesRule() {
  const bool hidden = services_.namesHidden && *services_.namesHidden != 0;
  for (QLabel *label : lblFieldName) label->setVisible(!hidden);
}

void frmFullScreen::clearDataFields() {
  for (QLineEdit *box : txtFieldData) box->clear();
}

void frmFullScreen::ShowCurrentRecord() {
  showing_ = true;
  RecordCount = source_.rowCount();
  if (CurrentRecord < 1 || CurrentRecord > RecordCount) {
    clearDataFields();
  } else {
    for (int f = 0; f < txtFieldData.size(); ++f) {
      // A memo may be longer than a box holds by default; shown cut, it
      // would be written back cut.
      if (source_.table().fields()[f].type == 'M') txtFieldData[f]->setMaxLength(std::numeric_limits<int>::max());
      txtFieldData[f]->setText(source_.text(CurrentRecord - 1, f));
    }
  }
  for (QLineEdit *box : txtFieldData) box->setCursorPosition(0);
  lblStatus->setText(QStringLiteral(" Record ") + QString::number(CurrentRecord) + QStringLiteral(" of ") +
                     QString::number(RecordCount));
  Changed = false;
  showing_ = false;
}

void frmFullScreen::FillFirstFieldList() {
  lstFirstFieldName->clear();
  for (int row = 0; row < source_.rowCount(); ++row)
    lstFirstFieldName->addItem(firstFieldListEntry(source_.text(row, 0), row + 1));
  if (services_.sortedList) lstFirstFieldName->sortItems();
}

void frmFullScreen::selectListLineOf(int number) {
  if (!services_.sortedList) {
    lstFirstFieldName->setCurrentRow(number - 1);
    return;
  }
  for (int i = 0; i < lstFirstFieldName->count(); ++i)
    if (numberOfFirstFieldListEntry(lstFirstFieldName->item(i)->text()) == number) {
      lstFirstFieldName->setCurrentRow(i);
      return;
    }
}

void frmFullScreen::GoToRecordNumber(int number) {
  CurrentRecord = std::clamp(number, RecordCount > 0 ? 1 : 0, RecordCount);
  findFrom_ = CurrentRecord;
  ShowCurrentRecord();
  if (CurrentRecord > 0) selectListLineOf(CurrentRecord);
}

void frmFullScreen::GoToFirstRecord() {
  if (Update() && RecordCount > 0) GoToRecordNumber(1);
}

void frmFullScreen::GoToPreviousRecord() {
  if (Update() && CurrentRecord >= 2) GoToRecordNumber(CurrentRecord - 1);
}

void frmFullScreen::GoToNextRecord() {
  if (Update() && CurrentRecord < RecordCount) GoToRecordNumber(CurrentRecord + 1);
}

void frmFullScreen::GoToLastRecord() {
  if (Update() && RecordCount > 0) GoToRecordNumber(RecordCount);
}

void frmFullScreen::StartEdit() {
  if (RecordCount == 0) return;
  QWidget *focused = focusWidget();
  const int index = std::max<int>(0, txtFieldData.indexOf(static_cast<QLineEdit *>(focused)));
  FocusField(index);
}

bool frmFullScreen::Update() {
  if (!Changed || CurrentRecord < 1) return true;
  const QList<dbase::Field> &fields = source_.table().fields();
  QHash<int, QString> values;
  for (int f = 0; f < txtFieldData.size(); ++f) {
    // A one-line box cannot show a memo's line breaks faithfully, so only a
    // memo the user typed in is written back.
    if (fields[f].type == 'M' && !txtFieldData[f]->isModified()) continue;
    const QString typed = txtFieldData[f]->text();
    if (typed == source_.text(CurrentRecord - 1, f)) continue;
    if (numericField(fields[f])) {
      for (QChar c : typed)
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('+') &&
            c != QLatin1Char(' ')) {
          msgBox(QStringLiteral("Only numeric data allowed in this field !"), mb::OkOnly | mb::Exclamation);
          FocusField(f);
          return false;
        }
      // A number wider than the field is refused in the form's own words
      // before the table is asked.
      if (typed.trimmed().size() > fields[f].length) {
        msgBox(QStringLiteral("Text line too long for this field ( max. ") + QString::number(fields[f].length) +
                   QStringLiteral(" chars. )"),
               mb::OkOnly | mb::Exclamation);
        FocusField(f);
        return false;
      }
    }
    if (!source_.acceptValue(CurrentRecord - 1, f, typed)) {
      FocusField(f);
      return false;
    }
    values.insert(f, typed);
  }
  if (!values.isEmpty() && !source_.writeRow(CurrentRecord - 1, values)) return false;
  Changed = false;
  if (values.contains(0)) {
    FillFirstFieldList();
    GoToRecordNumber(CurrentRecord);
  }
  return true;
}

void frmFullScreen::Add() {
  if (!Update()) return;
  ++AddedRecords;
  QStringList values(source_.fieldCount());
  if (!values.isEmpty()) values[0] = QStringLiteral("New Record ") + QString::number(AddedRecords);
  dbase::Problem problem;
  quint32 record = 0;
  if (!source_.table().appendRecord(values, &record, &problem)) {
    --AddedRecords;
    msgBox(QStringLiteral("Cannot add a record to ") + source_.table().path() + QStringLiteral("\r\n\r\n") +
               problem.detail,
           mb::OkOnly | mb::Critical);
    return;
  }
  source_.refresh();
  RecordCount = source_.rowCount();
  setButtonsForTable();
  FillFirstFieldList();
  GoToRecordNumber(source_.rowOfBookmark(record) + 1);
  StartEdit();
  FocusField(0);
}

void frmFullScreen::Delete() {
  if (CurrentRecord < 1) return;
  if (msgBox(QStringLiteral("Delete this record?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  Changed = false;
  dbase::Problem problem;
  if (!source_.table().setDeleted(quint32(source_.bookmark(CurrentRecord - 1)), true, &problem)) {
    msgBox(QStringLiteral("Cannot delete the record in ") + source_.table().path() + QStringLiteral("\r\n\r\n") +
               problem.detail,
           mb::OkOnly | mb::Critical);
    return;
  }
  source_.refresh();
  RecordCount = source_.rowCount();
  FillFirstFieldList();
  setButtonsForTable();
  GoToRecordNumber(std::min(CurrentRecord, RecordCount));
}

void frmFullScreen::Copy() {
  if (CurrentRecord < 1) return;
  QApplication::clipboard()->setText(recordCopyText(source_, CurrentRecord - 1));
  QApplication::beep();
  msgBox(QStringLiteral("You can retrieve this record by pressing Ctrl-V or using the \"Paste\" option."),
         mb::OkOnly | mb::Information);
}

void frmFullScreen::Find() {
  const QString text = txtFindString->text();
  if (text.isEmpty() || !Update()) return;
  const int row = findRecordFrom(source_, findFrom_, text);
  if (row < 0) {
    findFrom_ = RecordCount;  // stays past the end until a move
    if (services_.noFindText.isEmpty()) {
      msgBox(QStringLiteral("No (further) find for:\r\n\r\n\"") + text + QLatin1Char('"'), mb::OkOnly | mb::Information);
    } else {
      QApplication::beep();
      msgBox(services_.noFindText, mb::OkOnly | mb::Information);
    }
    return;
  }
  GoToRecordNumber(row + 1);
}

void frmFullScreen::done(int result) {
  if (!Update()) return;
  QDialog::done(result);
}

void frmFullScreen::FocusField(int index) {
  if (index < 0 || index >= txtFieldData.size()) return;
  for (QLineEdit *box : txtFieldData) box->setStyleSheet(QString());
  txtFieldData[index]->setStyleSheet(kFocusedColour);
  txtFieldData[index]->setFocus();
  picFields->ensureWidgetVisible(txtFieldData[index]);
}

bool frmFullScreen::fieldKey(int index, int key, Qt::KeyboardModifiers modifiers) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  switch (key) {
    case Qt::Key_F1:
      if (services_.showContextHelp) services_.showContextHelp();
      return true;
    case Qt::Key_F9:
      if (services_.showInfo) services_.showInfo();
      return true;
    case Qt::Key_Up:
      if (Update()) FocusField(index - 1);
      return true;
    case Qt::Key_Down:
      if (Update()) FocusField(index + 1);
      return true;
    case Qt::Key_PageUp:
      ctrl ? GoToFirstRecord() : GoToPreviousRecord();
      return true;
    case Qt::Key_PageDown:
      ctrl ? GoToLastRecord() : GoToNextRecord();
      return true;
    case Qt::Key_Home:
      if (!ctrl) return false;
      GoToFirstRecord();
      return true;
    case Qt::Key_End:
      if (!ctrl) return false;
      GoToLastRecord();
      return true;
    default:
      return false;
  }
}

bool frmFullScreen::eventFilter(QObject *watched, QEvent *event) {
  const int index = txtFieldData.indexOf(qobject_cast<QLineEdit *>(watched));
  if (index >= 0) {
    if (event->type() == QEvent::KeyPress) {
      auto *key = static_cast<QKeyEvent *>(event);
      if (fieldKey(index, key->key(), key->modifiers())) return true;
    } else if (event->type() == QEvent::FocusIn) {
      for (QLineEdit *box : txtFieldData) box->setStyleSheet(QString());
      txtFieldData[index]->setStyleSheet(kFocusedColour);
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh

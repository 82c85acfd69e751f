#include "html_editor/frame/email_list_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

namespace {

QPushButton *button(QWidget *parent, const char *name, const char *caption) {
  auto *b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

EmailEntry entryOf(const QTreeWidgetItem *item) { return EmailEntry{item->text(0), item->text(1)}; }

}  // namespace

frmEmailList::frmEmailList(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmEmailList"));
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Email address")});
  ListView1->setSortingEnabled(true);
  ListView1->sortByColumn(0, Qt::AscendingOrder);
  showItemGridLines(ListView1);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { CopyToText(); });

  cmdCopy = button(this, "cmdCopy", "&Copy to text");
  cmdSendMail = button(this, "cmdSendMail", "S&end email");
  cmdWriteEmail = button(this, "cmdWriteEmail", "&Write email");
  cmdSetSender = button(this, "cmdSetSender", "Sende&r");
  cmdEdit1 = button(this, "cmdEdit1", "&Name");
  cmdEdit2 = button(this, "cmdEdit2", "&Address");
  cmdAdd = button(this, "cmdAdd", "Add &item");
  cmdDuplicate = button(this, "cmdDuplicate", "D&uplicate");
  cmdDelete = button(this, "cmdDelete", "&Delete item");
  cmdSave = button(this, "cmdSave", "&Save to disk");
  cmdCancel = button(this, "cmdCancel", "Ca&ncel");
  connect(cmdCopy, &QPushButton::clicked, this, &frmEmailList::CopyToText);
  connect(cmdSendMail, &QPushButton::clicked, this, &frmEmailList::SendEmail);
  connect(cmdWriteEmail, &QPushButton::clicked, this, &frmEmailList::WriteEmail);
  connect(cmdSetSender, &QPushButton::clicked, this, &frmEmailList::SetSender);
  connect(cmdEdit1, &QPushButton::clicked, this, [this] { EditEntry(1); });
  connect(cmdEdit2, &QPushButton::clicked, this, [this] { EditEntry(2); });
  connect(cmdAdd, &QPushButton::clicked, this, &frmEmailList::AddItem);
  connect(cmdDuplicate, &QPushButton::clicked, this, &frmEmailList::Duplicate);
  connect(cmdDelete, &QPushButton::clicked, this, &frmEmailList::DeleteItems);
  connect(cmdSave, &QPushButton::clicked, this, &frmEmailList::SaveToDisk);
  connect(cmdCancel, &QPushButton::clicked, this, &frmEmailList::CloseEmailList);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  txtEdit = new QLineEdit(Frame1);
  txtEdit->setObjectName(QStringLiteral("txtEdit"));
  QFont courier(QStringLiteral("Courier New"));
  courier.setPointSizeF(10.5);
  txtEdit->setFont(courier);
  cmdAccept = button(Frame1, "cmdAccept", "Acce&pt");
  cmdReject = button(Frame1, "cmdReject", "&Reject");
  connect(cmdAccept, &QPushButton::clicked, this, &frmEmailList::AcceptEdit);
  connect(cmdReject, &QPushButton::clicked, this, &frmEmailList::RejectEdit);
  connect(txtEdit, &QLineEdit::returnPressed, this, &frmEmailList::AcceptEdit);
  auto *frameLayout = new QGridLayout(Frame1);
  frameLayout->addWidget(txtEdit, 0, 0, 1, 2);
  frameLayout->addWidget(cmdAccept, 1, 0);
  frameLayout->addWidget(cmdReject, 1, 1);
  Frame1->hide();

  auto *buttons = new QGridLayout;
  QPushButton *order[] = {cmdCopy, cmdSendMail, cmdWriteEmail, cmdSetSender, cmdEdit1, cmdEdit2,
                          cmdAdd,  cmdDuplicate, cmdDelete,   cmdSave,      cmdCancel};
  for (int i = 0; i < 11; ++i) buttons->addWidget(order[i], i / 6, i % 6);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(ListView1, 1);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);

  ApplyUserFontToControls(this, 0);
  ListView1->header()->setStretchLastSection(false);
  ListView1->installEventFilter(this);
  resize(std::max(sizeHint().width(), 640), 420);
  CentreFormOnScreen(this, parent);
  ReadList();
}

void frmEmailList::showModal(Pagewright &g, QWidget *parent) {
  frmEmailList w(g, parent);
  runModal(w);
}

void frmEmailList::ReadList() {
  const QString path = g_.settings.text(line::EmailList);
  QList<EmailEntry> read;
  QString error;
  const EmailListRead result = readEmailListFile(path, read, &error);
  if (result != EmailListRead::Read) {
    QStringList lines{QStringLiteral("Can't open file: ") + path};
    if (result == EmailListRead::TooLarge)
      lines << QString() << QStringLiteral("The file is too large for a list of addresses: it is left as it is.");
    if (result == EmailListRead::Damaged)
      lines << QString() << QStringLiteral("The file is not a list of addresses: it is left as it is.");
    if (result == EmailListRead::Unreadable && !error.isEmpty())
      lines << QString() << error << QStringLiteral("It is left as it is.");
    msgBox(joinLines(lines), mb::OkOnly);
    setWindowTitle(QString());
    return;
  }
  for (const EmailEntry &e : read) addRow(e);
  altered_ = false;
  if (QTreeWidgetItem *first = ListView1->topLevelItem(0)) {
    ListView1->setCurrentItem(first);
    first->setSelected(true);
  }
  ShowCaption();
}

QTreeWidgetItem *frmEmailList::addRow(const EmailEntry &entry) {
  auto *item = new QTreeWidgetItem({entry.name, entry.address});
  item->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(++keys_)));
  ListView1->addTopLevelItem(item);
  return item;
}

QList<EmailEntry> frmEmailList::entries() const {
  QList<EmailEntry> out;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) out.append(entryOf(ListView1->topLevelItem(i)));
  return out;
}

int frmEmailList::entryCount() const { return ListView1->topLevelItemCount(); }

void frmEmailList::ShowCaption() {
  setWindowTitle(QStringLiteral("Email address list :  ") + g_.settings.text(line::EmailList) + QStringLiteral("  ( ") +
                 QString::number(entryCount()) + QStringLiteral(" entries )"));
}

QTreeWidgetItem *frmEmailList::selectedItem() const {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (item && item->isSelected()) return item;
  const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

void frmEmailList::markAltered() { altered_ = true; }

void frmEmailList::handBack(const QString &pick, int result) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("PickedListEntry"), pick);
  if (!pick.isEmpty() && result) h.DialogResult = result;
  askOnClose_ = true;
  close();
  // Kept open (the list could not be written): nothing is handed back.
  if (isVisible()) {
    h.setValue(QStringLiteral("PickedListEntry"), QString());
    if (result) h.DialogResult = 0;
  }
}

void frmEmailList::CopyToText() {
  const QTreeWidgetItem *item = selectedItem();
  const EmailEntry e = item ? entryOf(item) : EmailEntry{};
  handBack(item && !isDeletedEmailEntry(e.name, e.address) ? emailQuotedForm(e) : QString(), 0);
}

void frmEmailList::SendEmail() {
  const QTreeWidgetItem *item = selectedItem();
  const EmailEntry e = item ? entryOf(item) : EmailEntry{};
  handBack(item && !isDeletedEmailEntry(e.name, e.address) ? e.address.trimmed() : QString(), 2);
}

void frmEmailList::WriteEmail() {
  const QTreeWidgetItem *item = selectedItem();
  if (!item || isDeletedEmailEntry(item->text(0), item->text(1))) return;
  g_.EmailRecipient = emailQuotedForm(entryOf(item));
  frmWriteEmail::showModal(g_.EmailRecipient, g_.settings.text(line::EmailSender), this);
}

void frmEmailList::SetSender() {
  const QTreeWidgetItem *item = selectedItem();
  if (!item || isDeletedEmailEntry(item->text(0), item->text(1))) return;
  const QString sender = emailQuotedForm(entryOf(item));
  g_.settings.setValue(line::EmailSender, sender);
  QApplication::beep();
  msgBox(QStringLiteral("The default sender of emails has been set to :\r\n\r\n") + sender,
         mb::OkOnly | mb::Information);
}

void frmEmailList::EditEntry(int mode) {
  QTreeWidgetItem *item = selectedItem();
  if (entryCount() == 0 || !item) return;
  editMode_ = mode;
  Frame1->setTitle(mode == 1 ? QStringLiteral("Text for name") : QStringLiteral("Text for email address"));
  txtEdit->setText(item->text(mode == 1 ? 0 : 1));
  Frame1->show();
  txtEdit->setFocus();
  txtEdit->selectAll();
}

void frmEmailList::AcceptEdit() {
  QTreeWidgetItem *item = selectedItem();
  if (!item || editMode_ == 0) {
    RejectEdit();
    return;
  }
  EmailEntry e = entryOf(item);
  (editMode_ == 1 ? e.name : e.address) = txtEdit->text();
  // Only the field edited is judged here: a new entry gets its name and
  // its address one after the other.
  const QString text = txtEdit->text();
  if (text.isEmpty() || text.startsWith(QLatin1Char(';')) || text.contains(QLatin1Char('\r')) ||
      text.contains(QLatin1Char('\n'))) {
    EmailEntry judged = e;
    if (judged.name.isEmpty() && editMode_ == 2) judged.name = QStringLiteral("?");
    if (judged.address.isEmpty() && editMode_ == 1) judged.address = QStringLiteral("?");
    QString why = emailEntryRefusal(judged);
    if (why.isEmpty()) why = emailEntryRefusal(e);
    msgBox(why, mb::OkOnly | mb::Exclamation);
    txtEdit->setFocus();
    return;
  }
  item->setText(editMode_ == 1 ? 0 : 1, text);
  editMode_ = 0;
  markAltered();
  Frame1->hide();
  ListView1->setFocus();
}

void frmEmailList::RejectEdit() {
  editMode_ = 0;
  Frame1->hide();
  ListView1->setFocus();
}

void frmEmailList::AddItem() {
  addRow(EmailEntry{});
  // An empty name sorts first.
  ListView1->clearSelection();
  if (QTreeWidgetItem *first = ListView1->topLevelItem(0)) {
    ListView1->setCurrentItem(first);
    first->setSelected(true);
  }
  markAltered();
  ShowCaption();
  ListView1->setFocus();
}

void frmEmailList::Duplicate() {
  QTreeWidgetItem *item = selectedItem();
  if (!item) return;
  ListView1->setSortingEnabled(false);
  QTreeWidgetItem *copy = addRow(entryOf(item));
  ListView1->clearSelection();
  ListView1->setCurrentItem(copy);
  copy->setSelected(true);
  ListView1->setSortingEnabled(true);
  ListView1->sortByColumn(0, Qt::AscendingOrder);
  ListView1->scrollToItem(copy);
  markAltered();
  ShowCaption();
}

void frmEmailList::DeleteItems() {
  if (entryCount() == 0) return;
  const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
  if (selected.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (msgBox(QStringLiteral("Delete ") + QString::number(selected.size()) + QStringLiteral(" items from list ? "),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  for (QTreeWidgetItem *item : selected) {
    item->setText(0, kEmailDeleted);
    item->setText(1, kEmailDeleted);
  }
  markAltered();
  ListView1->viewport()->update();
}

void frmEmailList::SaveToDisk() {
  markAltered();
  askOnClose_ = false;
  close();
}

void frmEmailList::CloseEmailList() { handBack(QString(), 0); }

bool frmEmailList::WriteEmailListFile() {
  const QList<EmailEntry> list = entries();
  if (list.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("Data grid contains no entries !"), mb::OkOnly | mb::Exclamation);
    return false;
  }
  // An entry that would read back as something else moves every later pair.
  for (const EmailEntry &e : list) {
    if (const QString why = emailEntryRefusal(e); !why.isEmpty()) {
      msgBox(why + QStringLiteral("\r\n\r\nThe list is not saved."), mb::OkOnly | mb::Exclamation);
      return false;
    }
  }
  FileDialogRequest r;
  r.kind = FileDialogRequest::Save;
  r.title = QStringLiteral("Save email list to disk");
  r.fileName = g_.settings.text(line::EmailList);
  r.filters = dialogFilters(QStringLiteral("Email list files (*.lst)|*.lst|All files (*.*)|*.*"));
  r.defaultSuffix = QStringLiteral("lst");
  const std::optional<QString> chosen = ChooseSettingsPath(r);
  if (!chosen || chosen->isEmpty()) return false;
  QString error;
  if (!writeEmailListFile(*chosen, list, &error)) {
    ReportSaveDeleteFailure(*chosen, false, error);
    return false;
  }
  g_.settings.setValue(line::EmailList, *chosen);
  altered_ = false;
  return true;
}

void frmEmailList::done(int r) {
  const bool ask = askOnClose_;
  askOnClose_ = false;
  if (altered_) {
    if (ask) {
      QApplication::beep();
      const int answer = msgBox(QStringLiteral("Save list before exiting this level ? "), mb::YesNo | mb::Question);
      if (answer == mb::Yes && !WriteEmailListFile()) return;
    } else if (!WriteEmailListFile()) {
      return;
    }
  }
  QDialog::done(r);
}

bool frmEmailList::eventFilter(QObject *watched, QEvent *event) {
  // "Name" 13/32 and "Email address" half of the list's width, which the
  // layout settles only after the window's resize.
  if (watched == ListView1 && event->type() == QEvent::Resize) {
    const int width = ListView1->width();
    ListView1->setColumnWidth(0, width * 13 / 32);
    ListView1->setColumnWidth(1, width / 2);
  }
  return QDialog::eventFilter(watched, event);
}

void frmEmailList::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (Frame1->isVisible()) RejectEdit();
    else CloseEmailList();
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier &&
      ListView1->hasFocus()) {
    CopyToText();
    return;
  }
  QDialog::keyPressEvent(event);
}

// --- The e-mail writing window -----------------------------------------------------------------

QString emailDraftText(const QString &date, const QString &recipient, const QString &sender) {
  const QString crlf = QStringLiteral("\r\n");
  return crlf + QStringLiteral("Date  ") + date + crlf + crlf + QStringLiteral("To    ") + recipient + crlf +
         QStringLiteral("From  ") + sender + crlf + crlf + crlf;
}

frmWriteEmail::frmWriteEmail(const QString &recipient, const QString &sender, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWriteEmail"));
  setWindowTitle(QStringLiteral("Write email"));
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  cmdCopy = button(this, "cmdCopy", "&Copy to Windows clipboard");
  cmdExit = button(this, "cmdExit", "&Exit");
  connect(cmdCopy, &QPushButton::clicked, this, &frmWriteEmail::CopyToClipboard);
  connect(cmdExit, &QPushButton::clicked, this, &frmWriteEmail::ExitEditing);
  auto *row = new QHBoxLayout;
  row->addWidget(cmdCopy);
  row->addStretch(1);
  row->addWidget(cmdExit);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Text1, 1);
  layout->addLayout(row);
  ApplyUserFontToControls(this, 0);
  resize(600, 420);
  CentreFormOnScreen(this, parent);
  // The plain text box keeps the line ends as single breaks.
  QString text = emailDraftText(formatDate(QDate::currentDate(), QStringLiteral("dddd, mmm d yyyy")), recipient, sender);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Text1->setPlainText(text);
  QTextCursor c = Text1->textCursor();
  c.setPosition(std::max(0, int(text.size()) - 1));
  Text1->setTextCursor(c);
  Text1->setFocus();
}

void frmWriteEmail::showModal(const QString &recipient, const QString &sender, QWidget *parent) {
  frmWriteEmail w(recipient, sender, parent);
  runModal(w);
}

void frmWriteEmail::CopyToClipboard() {
  QString text = Text1->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
  leaving_ = true;
  accept();
}

void frmWriteEmail::ExitEditing() {
  QApplication::beep();
  if (msgBox(QStringLiteral("Exit email editing level ?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  leaving_ = true;
  reject();
}

void frmWriteEmail::done(int r) {
  // The close box and Esc lose the text too: they ask as "&Exit" does.
  if (!leaving_) {
    ExitEditing();
    return;
  }
  QDialog::done(r);
}

}  // namespace vh::pagewright

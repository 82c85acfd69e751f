#include "word_processor/annotations/email_link.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
constexpr int kEmailTop = 1121, kEmailLeft = 1122, kEmailListFile = 1130, kEmailWidth = 1131, kEmailHeight = 1132;
constexpr int kEmailMinWidthTwips = 6600, kEmailMinHeightTwips = 5400;

// The last accepted link, kept while the program runs.
EmailHyperlink &lastEmailLink() {
  static EmailHyperlink kept;
  return kept;
}
}  // namespace

QString emailLinkHtml(const QString &address, const QString &text) {
  return QStringLiteral("<A HREF=\"") + address.toHtmlEscaped() + QStringLiteral("\">") + text.toHtmlEscaped() +
         QStringLiteral("</A>");
}

QMimeData *emailLinkMimeData(const QString &address, const QString &text) {
  // The rich text is the link as the codec writes it: a HYPERLINK field
  // whose shown text is the link text, underlined in the link colour.
  QTextDocument doc;
  QTextCursor cursor(&doc);
  QTextCharFormat link;
  link.setAnchor(true);
  link.setAnchorHref(address);
  link.setFontUnderline(true);
  link.setForeground(QColor(0, 0, 255));
  cursor.insertText(text.isEmpty() ? address : text, link);
  auto *data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"), rtf::write(doc));
  data->setHtml(emailLinkHtml(address, text));
  data->setText(text.isEmpty() ? address : text);
  return data;
}

frmHyperlink::frmHyperlink(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmHyperlink"));
  setWindowTitle(QStringLiteral("Add hyperlink to email text"));
  auto *layout = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout->setMenuBar(menuBar);
  auto item = [this](const char *name, const QString &caption, void (frmHyperlink::*handler)()) {
    QAction *a = menuBar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };
  item("mnuExit", QStringLiteral("E&xit"), &frmHyperlink::reject);
  item("mnuDeleteItem", QStringLiteral("&Delete item"), &frmHyperlink::mnuDeleteItem_Click);
  item("mnuPutInList", QStringLiteral("&Put in list"), &frmHyperlink::mnuPutInList_Click);
  item("mnuGetFromList", QStringLiteral("&Get from list"), &frmHyperlink::mnuGetFromList_Click);
  item("mnuLoadItem", QStringLiteral("&Load item in list"), &frmHyperlink::mnuLoadItem_Click);
  item("mnuOpenList", QStringLiteral("&Open list"), &frmHyperlink::mnuOpenList_Click);
  item("mnuSaveList", QStringLiteral("&Save list"), &frmHyperlink::mnuSaveList_Click);
  item("mnuAccept", QStringLiteral("&Accept"), &frmHyperlink::mnuAccept_Click);

  auto *frame = objectNamed(new QFrame(this), "Frame1");
  frame->setFrameShape(QFrame::StyledPanel);
  auto *inner = new QVBoxLayout(frame);
  auto *fileRow = new QHBoxLayout;
  fileRow->addWidget(new QLabel(QStringLiteral("File"), frame));
  lblHyperlinkFile = objectNamed(new QLabel(frame), "lblHyperlinkFile");
  lblHyperlinkFile->setMinimumWidth(120);
  lblHyperlinkFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  fileRow->addWidget(lblHyperlinkFile, 1);
  Image2 = objectNamed(new QPushButton(QStringLiteral("\u25B2"), frame), "Image2");
  Image1 = objectNamed(new QPushButton(QStringLiteral("\u25BC"), frame), "Image1");
  Image2->setToolTip(QStringLiteral("Move up (Ctrl-U)"));
  Image1->setToolTip(QStringLiteral("Move down (Ctrl-D)"));
  for (QPushButton *b : {Image2, Image1}) {
    b->setAutoDefault(false);
    b->setFixedWidth(32);
    fileRow->addWidget(b);
  }
  connect(Image1, &QPushButton::clicked, this, &frmHyperlink::MoveDown);
  connect(Image2, &QPushButton::clicked, this, &frmHyperlink::MoveUp);
  inner->addLayout(fileRow);

  iGridHyperlink = objectNamed(new Grid(frame), "iGridHyperlink");
  iGridHyperlink->AddCol(QStringLiteral("address"), QStringLiteral("Address"));
  iGridHyperlink->AddCol(QStringLiteral("label"), QStringLiteral("Label"));
  iGridHyperlink->setEditable(true);
  iGridHyperlink->setMultiSelect(false);
  iGridHyperlink->setRowMode(true);
  iGridHyperlink->setBackColor(0xFFFFFF);
  iGridHyperlink->setGridLineColor(12640511);
  iGridHyperlink->setFont(QFont(QStringLiteral("Calibri"), 12));
  inner->addWidget(iGridHyperlink, 1);
  auto *line = new QFrame(frame);
  line->setFrameShape(QFrame::HLine);
  inner->addWidget(line);
  auto *boxes = new QFormLayout;
  txtAddress = objectNamed(new QLineEdit(frame), "txtAddress");
  txtLinkText = objectNamed(new QLineEdit(frame), "txtLinkText");
  boxes->addRow(QStringLiteral("Internet address"), txtAddress);
  boxes->addRow(QStringLiteral("Link text"), txtLinkText);
  inner->addLayout(boxes);
  layout->addWidget(frame, 1);

  connect(iGridHyperlink, &Grid::KeyDown, this, [this](int &key, int &shift) {
    if (key == vk::Escape && shift == 0) {
      key = 0;
      reject();
    } else if (key == 'D' && shift == 2) {
      key = 0;
      MoveDown();
    } else if (key == 'U' && shift == 2) {
      key = 0;
      MoveUp();
    } else if (key == vk::Enter && shift == 0) {
      key = 0;
      mnuLoadItem_Click();
    }
  });
  connect(iGridHyperlink, &Grid::DblClick, this, [this](int, int) { mnuLoadItem_Click(); });

  setMinimumSize(twipsToPixels(kEmailMinWidthTwips), twipsToPixels(kEmailMinHeightTwips));
  const ScribeSettings &st = G().settings;
  const TwipsRect kept{int(st.number(kEmailLeft)), int(st.number(kEmailTop)), int(st.number(kEmailWidth)),
                       int(st.number(kEmailHeight))};
  QWidget *main = Host::current().mainWindow();
  if (kept.width < kEmailMinWidthTwips || kept.height < kEmailMinHeightTwips) {
    resize(twipsToPixels(9000), twipsToPixels(7200));
    if (main) CentreFormOnScreen(this, main);
  } else {
    restoreWindowPlacement(this, kept, main);
  }
  if (main) FitFormIntoWorkArea(main, this);
  path_ = st.text(kEmailListFile);
  ReadList();
  if (iGridHyperlink->RowCount() > 0) {
    txtAddress->setText(iGridHyperlink->CellText(1, 1));
    txtLinkText->setText(iGridHyperlink->CellText(1, 2));
  } else {
    txtAddress->setText(lastEmailLink().address);
    txtLinkText->setText(lastEmailLink().label);
  }
  SetDialogStatus(0);
  ApplyWindowStyle(this);
}

void frmHyperlink::showModal(QWidget *parent) {
  frmHyperlink w(parent);
  runModal(w);
}

void frmHyperlink::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  fitColumns();
}

void frmHyperlink::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitColumns();
}

void frmHyperlink::fitColumns() {
  const int width = std::max(iGridHyperlink->width() - 24, 80);
  iGridHyperlink->setColWidth(1, width / 2);
  iGridHyperlink->setColWidth(2, width - width / 2);
}

QList<EmailHyperlink> frmHyperlink::links() const {
  QList<EmailHyperlink> out;
  // The grid counts rows and columns from 1.
  for (int r = 1; r <= iGridHyperlink->RowCount(); ++r)
    out.append({iGridHyperlink->CellText(r, 1), iGridHyperlink->CellText(r, 2)});
  return out;
}

void frmHyperlink::setLinks(const QList<EmailHyperlink> &links) {
  QList<QStringList> rows;
  for (const EmailHyperlink &l : links) rows.append({l.address, l.label});
  iGridHyperlink->LoadRows(rows);
  if (!links.isEmpty()) iGridHyperlink->setCurCell(1, 1);
}

void frmHyperlink::ReadList() {
  QString path = path_;
  if (!path.isEmpty() && !QFileInfo(path).isFile()) {
    const QString other = MapDriveFolderPath(path);
    if (!other.isEmpty() && QFileInfo(other).isFile()) path = other;
  }
  lblHyperlinkFile->setText(QDir::toNativeSeparators(path_));
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    // Nothing to lose: closing may make the file.
    listRead_ = true;
    setLinks({});
    return;
  }
  path_ = path;
  lblHyperlinkFile->setText(QDir::toNativeSeparators(path_));
  WaitPointer wait;
  // The suite's list reader: a list an editor saved as UTF-16 or UTF-32 is
  // read by its characters; a pipe, a device, a binary file or one cut
  // short inside a character is named with the reason and withheld, so
  // the list shown never goes over it.
  QByteArray bytes;
  QString error;
  ListReadRules rules;
  rules.notAList = QStringLiteral("The file holds binary data: it is not a list of hyperlinks.");
  if (readListBytes(path, &bytes, &error, rules) != ListFileStatus::Ok) {
    listRead_ = false;
    setLinks({});
    msgBox(QStringLiteral("The list of hyperlinks cannot be read and is left as it is:\r\n\r\n") +
               QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  listRead_ = true;
  setLinks(readEmailHyperlinks(bytes));
}

bool frmHyperlink::WriteList() {
  if (path_.isEmpty() || !listRead_) return false;
  // A text open in a document window is that window's to save: the list
  // never goes over it.
  if (SayIfDocumentWindowHolds(QFileInfo(path_).absoluteFilePath(), this)) return false;
  // A menu item does not take the focus from a cell being edited, so its
  // editor is asked for the text before the rows are used.
  iGridHyperlink->FinishEdit();
  const QList<EmailHyperlink> rows = links();
  for (const EmailHyperlink &l : rows)
    if (const QString problem = emailHyperlinkProblem(l); !problem.isEmpty()) {
      msgBox(problem + QStringLiteral("\r\n\r\n") + l.address + QStringLiteral("\r\n") + l.label +
                 QStringLiteral("\r\n\r\nThe list is not saved."),
             mb::Exclamation);
      return false;
    }
  const QStringList lines = emailHyperlinkLines(rows, path_);
  QString error;
  if (!writeListFile(path_, lines, &error)) {
    ReportFileError(path_, false, error, true);
    return false;
  }
  return true;
}

bool frmHyperlink::keepOrLetGoList(const QString &question) {
  iGridHyperlink->FinishEdit();
  const bool unsaved = path_.isEmpty() ? !links().isEmpty() : listRead_ && !WriteList();
  return !unsaved ||
         msgBox(QStringLiteral("The list of hyperlinks is not saved:\r\n") +
                    (path_.isEmpty() ? QStringLiteral("(no list file is named)") : QDir::toNativeSeparators(path_)) +
                    QStringLiteral("\r\n\r\n") + question,
                mb::YesNo + mb::Question) == mb::Yes;
}

void frmHyperlink::mnuDeleteItem_Click() {
  iGridHyperlink->FinishEdit();
  const int row = iGridHyperlink->CurRow();
  if (row < 1 || row > iGridHyperlink->RowCount()) return;
  if (msgBox(QStringLiteral("Remove this item from list?\r\n\r\n") + iGridHyperlink->CellText(row, 1) +
                 QStringLiteral("\r\n") + iGridHyperlink->CellText(row, 2),
             mb::YesNo + mb::Question) == mb::Yes)
    iGridHyperlink->RemoveRow(row);
}

void frmHyperlink::mnuPutInList_Click() {
  const EmailHyperlink link{txtAddress->text(), txtLinkText->text()};
  if (const QString problem = emailHyperlinkProblem(link); !problem.isEmpty()) {
    msgBox(problem, mb::Exclamation);
    return;
  }
  const int row = iGridHyperlink->AddRow();
  iGridHyperlink->setCellValue(row, 1, link.address);
  iGridHyperlink->setCellValue(row, 2, link.label);
  iGridHyperlink->setCurCell(row, 1);
}

void frmHyperlink::mnuGetFromList_Click() {
  iGridHyperlink->FinishEdit();
  const int row = iGridHyperlink->CurRow();
  if (row < 1 || row > iGridHyperlink->RowCount()) return;
  txtAddress->setText(iGridHyperlink->CellText(row, 1));
  txtLinkText->setText(iGridHyperlink->CellText(row, 2));
}

void frmHyperlink::mnuLoadItem_Click() {
  iGridHyperlink->FinishEdit();
  const int row = iGridHyperlink->CurRow();
  if (row < 1 || row > iGridHyperlink->RowCount()) return;
  const QString address = iGridHyperlink->CellText(row, 1).trimmed();
  // The address goes to the browser as one argument of its own, never
  // through a command line a blank or quote in it could change.
  if (!address.isEmpty()) RunBrowser(address);
}

void frmHyperlink::mnuOpenList_Click() {
  const QString before = QDir::currentPath();
  const QString chosen = PickFileFromTree(this, QStringLiteral("Get list of hyperlinks"),
                                          QStringLiteral("*.lst;*.cfl;*.txt;*.asc"), path_, false);
  QDir::setCurrent(before);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  // The list shown goes to its own file first, as a close would write it;
  // one that cannot be written is not let go unasked.
  if (!keepOrLetGoList()) return;
  path_ = chosen;
  G().settings.set(kEmailListFile, path_);
  ReadList();
}

void frmHyperlink::mnuSaveList_Click() {
  const QString before = QDir::currentPath();
  const QString chosen = PickFileFromTree(this, QStringLiteral("Save hyperlinks list to file"),
                                          QStringLiteral("*.lst;*.cfl;*.txt;*.asc"), path_, true);
  QDir::setCurrent(before);
  if (chosen.isEmpty() || SayIfDocumentWindowHolds(QFileInfo(chosen).absoluteFilePath(), this)) return;
  path_ = chosen;
  // The list shown is the one the user chose to keep there.
  listRead_ = true;
  G().settings.set(kEmailListFile, path_);
  lblHyperlinkFile->setText(QDir::toNativeSeparators(path_));
  WriteList();
}

void frmHyperlink::MoveDown() {
  iGridHyperlink->FinishEdit();
  const int row = iGridHyperlink->CurRow();
  if (row < 1 || row >= iGridHyperlink->RowCount()) return;
  iGridHyperlink->SwapRows(row, row + 1);
  iGridHyperlink->setCurCell(row + 1, 1);
}

void frmHyperlink::MoveUp() {
  iGridHyperlink->FinishEdit();
  const int row = iGridHyperlink->CurRow();
  if (row <= 1 || row > iGridHyperlink->RowCount()) return;
  iGridHyperlink->SwapRows(row, row - 1);
  iGridHyperlink->setCurCell(row - 1, 1);
}

void frmHyperlink::mnuAccept_Click() {
  const QString address = txtAddress->text().trimmed(), text = txtLinkText->text();
  if (address.isEmpty()) {
    msgBox(QStringLiteral("Please enter an internet address."), mb::Exclamation);
    return;
  }
  QApplication::clipboard()->clear();
  QApplication::processEvents();
  QApplication::clipboard()->setMimeData(emailLinkMimeData(address, text));
  lastEmailLink() = {address, text};
  SetDialogStatus(1);
  accept();
}

void frmHyperlink::done(int result) {
  if (!closing_) {
    closing_ = true;
    // A list that could not be written is not given up unasked: the user
    // may stay and mend the row or save the list elsewhere.
    // Rows put in while no list file is named have nowhere to go: they are
    // not let go unasked either ("&Save list" names a file).
    if (!keepOrLetGoList(QStringLiteral("Close the window all the same?"))) {
      closing_ = false;
      SetDialogStatus(0);
      return;
    }
    G().settings.set(kEmailTop, pixelsToTwips(y()));
    G().settings.set(kEmailLeft, pixelsToTwips(x()));
    G().settings.set(kEmailWidth, pixelsToTwips(width()));
    G().settings.set(kEmailHeight, pixelsToTwips(height()));
  }
  QDialog::done(result);
}

}  // namespace vh::scribe

#include "moc_email_link.cpp"

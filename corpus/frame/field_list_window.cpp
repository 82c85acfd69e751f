#include "corpus/frame/field_list_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {

namespace fieldline {
inline constexpr int Width = 443, Height = 444, Top = 445, Left = 446;
inline constexpr int ConfirmDelete = 179, CustomBrowserPath = 421, UseChosenBrowser = 450;
}  // namespace fieldline

QString typeName(bool hyperlink) { return hyperlink ? QStringLiteral("hyperlink") : QStringLiteral("text field"); }

}  // namespace

QList<FieldRow> listFields(TextControl &text) {
  QList<FieldRow> rows;
  const int caret = text.selStart(), length = text.selLength();
  const int current = text.fieldCurrent();
  for (int id = text.fieldNext(0); id != 0; id = text.fieldNext(id)) {
    text.setFieldCurrent(id);
    rows.push_back({id, text.fieldText(), text.fieldData(), text.fieldType() != 0, text.fieldStart() - 1});
  }
  if (current != 0) text.setFieldCurrent(current);
  text.setSelStart(caret);
  text.setSelLength(length);
  return rows;
}

QString fieldRowsText(const QList<FieldRow> &rows) {
  QString out;
  for (const FieldRow &r : rows)
    out += QString::number(r.number) + QLatin1Char('\t') + r.text + QLatin1Char('\t') + r.contents +
           QLatin1Char('\t') + typeName(r.hyperlink) + QLatin1Char('\t') + QString::number(r.location) +
           QStringLiteral("\r\n");
  return out;
}

bool linkFitsBrowser(const QString &link) {
  const QString l = link.trimmed();
  return !l.isEmpty() && !l.startsWith(QLatin1Char('-'));
}

frmListFields::frmListFields(TextControl &text, CorpusSettings &settings, QWidget *parent)
    : QDialog(parent), text_(text), settings_(settings) {
  setObjectName(QStringLiteral("frmListFields"));
  setWindowTitle(QStringLiteral("Fields in text"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  menuBar = objectNamed(new QMenuBar(this), "mnuBar");
  igFields = objectNamed(new QTableWidget(0, 5, this), "igFields");
  igFields->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Text"), QStringLiteral("Contents"),
                                       QStringLiteral("Type"), QStringLiteral("Location")});
  igFields->verticalHeader()->hide();
  igFields->setEditTriggers(QAbstractItemView::NoEditTriggers);
  igFields->setSelectionBehavior(QAbstractItemView::SelectRows);
  igFields->setSelectionMode(QAbstractItemView::ExtendedSelection);
  igFields->setWordWrap(true);
  igFields->horizontalHeader()->setStretchLastSection(true);
  igFields->setContextMenuPolicy(Qt::CustomContextMenu);
  igFields->installEventFilter(this);
  Frame1 = objectNamed(new QFrame(this), "Frame1");
  auto *frameLayout = new QVBoxLayout(Frame1);
  frameLayout->addWidget(new QLabel(QStringLiteral("[  Contents of exported fields;  F4 = close window  ]"), Frame1));
  rtfAllFields = objectNamed(new QPlainTextEdit(Frame1), "rtfAllFields");
  rtfAllFields->setReadOnly(true);
  frameLayout->addWidget(rtfAllFields, 1);
  Frame1->hide();
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(igFields, 1);
  layout->addWidget(Frame1, 1);

  struct Command {
    const char *name, *caption, *popup;
    void (frmListFields::*run)();
  };
  static const Command kCommands[] = {
      {"cmdCancel", "E&xit", "Exit", &frmListFields::Exit},
      {"cmdDelete", "&Delete", "Delete", &frmListFields::Delete},
      {"cmdAll", "Select &all", "Select all", &frmListFields::SelectAll},
      {"cmdClip", "&Clip selection", "Clip list", &frmListFields::ClipSelection},
      {"cmdClipToText", "&View text window", "View window", &frmListFields::ViewTextWindow},
      {"mnuHideWindow", "&Hide", "Hide window", nullptr},
      {"mnuRefresh", "&Refresh", "Refresh", &frmListFields::Refresh},
      {"cmdGoto", "&Goto field", "Goto field", &frmListFields::GotoField},
      {"cmdLoad", "&URL/ File", "URL/File", &frmListFields::OpenLink},
  };
  QHash<QString, QAction *> byPopup;
  for (const Command &c : kCommands) {
    QAction *a = menuBar->addAction(QString::fromLatin1(c.caption));
    a->setObjectName(QString::fromLatin1(c.name));
    if (c.run)
      connect(a, &QAction::triggered, this, [this, run = c.run] { (this->*run)(); });
    else
      connect(a, &QAction::triggered, this, &QWidget::showMinimized);
    actions_ << a;
    byPopup.insert(QString::fromLatin1(c.popup), a);
  }
  mnuPopup = new QMenu(this);
  mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
  const char *popup[] = {"URL/File", "Goto field", nullptr, "Refresh", nullptr, "Clip list", "View window",
                         "Hide window", nullptr, "Select all", "Delete", nullptr, "Exit"};
  for (const char *p : popup) {
    if (!p) {
      mnuPopup->addSeparator();
      continue;
    }
    QAction *target = byPopup.value(QString::fromLatin1(p));
    QAction *item = mnuPopup->addAction(QString::fromLatin1(p));
    connect(item, &QAction::triggered, target, &QAction::trigger);
  }
  connect(igFields, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopup->popup(igFields->viewport()->mapToGlobal(at)); });
  connect(igFields, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row >= 0 && row < rows.size()) {
      text_.setSelStart(rows[row].location);
    }
  });
  connect(igFields, &QTableWidget::cellDoubleClicked, this, [this](int row) { igFields->resizeRowToContents(row); });

  resize(twipsToPixels(9000), twipsToPixels(6000));
  restoreWindowPlacement(this,
                         TwipsRect{int(settings_.number(fieldline::Left)), int(settings_.number(fieldline::Top)),
                                   int(settings_.number(fieldline::Width)), int(settings_.number(fieldline::Height))},
                         parent);
  SharedWindowKeys::install(this);
  caretBefore_ = text_.selStart();
  Refresh();
  if (igFields->rowCount() > 0) igFields->setCurrentCell(0, 0);
  igFields->setFocus();
}

void frmListFields::showModal(TextControl &text, CorpusSettings &settings, QWidget *parent) {
  frmListFields window(text, settings, parent);
  runModal(window);
}

QAction *frmListFields::action(const QString &caption) const {
  for (QAction *a : actions_)
    if (a->text() == caption || a->objectName() == caption) return a;
  return nullptr;
}

void frmListFields::Refresh() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int current = igFields->currentRow();
  rows = listFields(text_);
  const QSignalBlocker block(igFields);
  igFields->clearContents();
  igFields->setRowCount(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    const FieldRow &f = rows[r];
    const QStringList cells{QString::number(f.number), f.text, f.contents, typeName(f.hyperlink),
                            QString::number(f.location)};
    for (int c = 0; c < 5; ++c) igFields->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  if (current >= 0 && current < igFields->rowCount()) igFields->setCurrentCell(current, 0);
  QApplication::restoreOverrideCursor();
}

void frmListFields::GotoField() {
  const int row = igFields->currentRow();
  if (row < 0 || row >= rows.size()) return;
  text_.setSelStart(rows[row].location);
  text_.setFocus();
}

void frmListFields::Delete() {
  QList<int> selected;
  for (const QModelIndex &i : igFields->selectionModel()->selectedRows()) selected << i.row();
  if (selected.isEmpty()) {
    showNoItemsSelected();
    return;
  }
  std::sort(selected.begin(), selected.end());
  if (settings_.number(fieldline::ConfirmDelete) == 1 &&
      msgBox(QStringLiteral("Delete [ ") + QString::number(selected.size()) +
                 QStringLiteral(" ] field(s) from text (labels remain) ?\t"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int firstPosition = rows[selected.first()].location;
  // From the bottom up: a field removed above would move those below it.
  for (auto it = selected.crbegin(); it != selected.crend(); ++it) {
    const FieldRow &f = rows[*it];
    text_.setFieldCurrent(f.number);
    const int start = text_.fieldStart() - 1, end = text_.fieldEnd();
    if (!text_.fieldDelete(true)) continue;
    text_.setSelStart(start);
    text_.setSelLength(end - start);
    text_.setTextBkColor(0xFFFFFF);
    text_.setForeColor(0);
    text_.setFontUnderline(0);
  }
  text_.setSelStart(firstPosition);
  QApplication::restoreOverrideCursor();
  Refresh();
}

void frmListFields::SelectAll() { igFields->selectAll(); }

void frmListFields::ClipSelection() {
  QList<FieldRow> chosen;
  QList<int> selected;
  for (const QModelIndex &i : igFields->selectionModel()->selectedRows()) selected << i.row();
  std::sort(selected.begin(), selected.end());
  for (int r : selected) chosen << rows[r];
  if (chosen.isEmpty()) {
    showNoItemsSelected();
    return;
  }
  QApplication::clipboard()->setText(fieldRowsText(chosen));
  tellHowToPasteStoredText();
}

void frmListFields::ViewTextWindow() {
  if (Frame1->isVisible()) {
    Frame1->hide();
    return;
  }
  rtfAllFields->setPlainText(fieldRowsText(rows));
  Frame1->show();
}

void frmListFields::OpenLink() {
  const int row = igFields->currentRow();
  if (row < 0 || row >= rows.size()) return;
  if (!rows[row].hyperlink) {
    msgBox(QStringLiteral("Only available with hyperlink fields."), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (settings_.number(fieldline::UseChosenBrowser) != 1) return;
  const QString browser = settings_.text(fieldline::CustomBrowserPath);
  const QString link = rows[row].contents.trimmed();
  if (browser.isEmpty() || !QFileInfo(browser).isFile()) {
    ShowCannotLocate(browser);
    return;
  }
  // The link is one argument of its own; one that a program would take for
  // an option is not handed over.
  if (!linkFitsBrowser(link)) {
    msgBox(QStringLiteral("This link cannot be handed to a browser:\r\n\r\n") + link, mb::OkOnly | mb::Exclamation);
    return;
  }
  startProgram(browser, {link});
}

void frmListFields::Exit() { close(); }

void frmListFields::storePlace() {
  const TwipsRect place = placementOf(this);
  settings_.set(fieldline::Left, place.left);
  settings_.set(fieldline::Top, place.top);
  settings_.set(fieldline::Width, place.width);
  settings_.set(fieldline::Height, place.height);
}

void frmListFields::closeEvent(QCloseEvent *event) {
  storePlace();
  text_.setSelStart(std::min(caretBefore_, text_.textLength()));
  QDialog::closeEvent(event);
}

bool frmListFields::eventFilter(QObject *watched, QEvent *event) {
  if (watched == igFields && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_F4 && mods == Qt::NoModifier) {
      ViewTextWindow();
      return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
      GotoField();
      return true;
    }
    if (key->key() == Qt::Key_A && mods == Qt::ControlModifier) {
      SelectAll();
      return true;
    }
    if (key->key() == Qt::Key_Delete) {
      Delete();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void installFieldListWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("ListFields"), [guard] {
    if (guard && guard->textPane()) frmListFields::showModal(*guard->textPane(), guard->settings, guard);
  });
}

}  // namespace vh::corpus

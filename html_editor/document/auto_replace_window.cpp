#include "html_editor/document/auto_replace_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/auto_replace_list.h"
#include "html_editor/document/colour_code.h"
#include "html_editor/document/doc_form.h"
#include "html_editor/document/find_engine.h"
#include "html_editor/document/source_edits.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

namespace {

constexpr int kConfirmLine = 140, kListPathLine = 141;
// A list larger than this is no list of strings.
constexpr qint64 kLargestList = 16LL * 1024 * 1024;

TextControl *autoSourceBox(Pagewright &g) {
  mdiDocForm *doc = tools::activeDoc(g);
  return doc ? doc->rtfText : nullptr;
}

}  // namespace

qsizetype ReplacePairsInOneStep(TextControl &box, const QList<ReplacementPair> &pairs,
                                const std::optional<SourceColours> &colours) {
  qsizetype count = 0;
  const QString result = replacePairs(box.text(), pairs, 0, Qt::CaseSensitive, &count);
  if (count == 0) return 0;
  // The caret stays at the start while the result goes in: carried to the
  // end with it, its move back would lay the whole page out to repaint it
  // there.
  const LayoutPause pause(box.document());
  if (colours && !box.isTrackChangesEnabled()) {
    // Put in plain and then coloured, the page would be built twice.
    const ColouredText coloured = colourHtmlSource(controlTextToQt(result), colours->capitals);
    box.keepCaretAtStartWhile([&] { replaceWithColouredText(*box.document(), coloured, colours->grey); });
  } else {
    box.keepCaretAtStartWhile([&] { box.replaceRanges({{0, box.textLength()}}, result); });
  }
  return count;
}

frmAutoReplace::frmAutoReplace(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmAutoReplace"));
  setSizeGripEnabled(true);
  LV_Normalise = new QTreeWidget(this);
  LV_Normalise->setObjectName(QStringLiteral("LV_Normalise"));
  LV_Normalise->setHeaderLabels({QStringLiteral("String to find"), QStringLiteral("String to insert")});
  LV_Normalise->setRootIsDecorated(false);
  LV_Normalise->setSelectionMode(QAbstractItemView::ExtendedSelection);
  LV_Normalise->setSelectionBehavior(QAbstractItemView::SelectRows);
  LV_Normalise->setAllColumnsShowFocus(true);
  showItemGridLines(LV_Normalise);
  cmdOk = tools::button(this, "cmdOk", QStringLiteral("&Proceed"));
  cmdLoad = tools::button(this, "cmdLoad", QStringLiteral("&Load list"));
  cmdSelectAll = tools::button(this, "cmdSelectAll", QStringLiteral("Select &all"));
  cmdExit = tools::button(this, "cmdExit", QStringLiteral("E&xit"));
  chkConfirm = new QCheckBox(QStringLiteral("Confirm each case ?"), this);
  chkConfirm->setObjectName(QStringLiteral("chkConfirm"));
  lblReplacing = new QLabel(QStringLiteral("Replacing "), this);
  lblCounter = new QLabel(QStringLiteral("0"), this);
  lblCounter->setObjectName(QStringLiteral("lblCounter"));
  lblReplacing->hide();
  lblCounter->hide();
  connect(cmdOk, &QPushButton::clicked, this, [this] { Proceed(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { LoadList(); });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { SelectAll(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { ExitWindow(); });
  cmdOk->installEventFilter(this);

  ApplyUserFontToControls(this, 0);
  chkConfirm->setChecked(g_.settings.number(kConfirmLine) == 1);
  resize(twipsToPixels(9400), twipsToPixels(4800));
  if (const QScreen *s = QApplication::primaryScreen()) {
    const QRect area = s->availableGeometry();
    resize(std::min(width(), area.width()), std::min(height(), area.height()));
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  LoadReplacementList();
  ShowCaption();
}

void frmAutoReplace::showModal(Pagewright &g) {
  frmAutoReplace window(g, &g.main());
  runModal(window);
}

void frmAutoReplace::ShowCaption() {
  setWindowTitle(QStringLiteral("\"AutoReplace\" file: ") + g_.settings.text(kListPathLine) + QStringLiteral("  ( ") +
                 QString::number(LV_Normalise->topLevelItemCount()) + QStringLiteral(" entries )"));
}

bool frmAutoReplace::LoadReplacementList() {
  const QString path = g_.settings.text(kListPathLine);
  if (path.isEmpty() || QFileInfo(path).isDir() || !QFileInfo::exists(path)) {
    msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly, QString(), this);
    return false;
  }
  // The suite's list reader: a pipe or a device named as the list is
  // refused before it is opened, where waiting for its writer hung the
  // window; a list saved as UTF-16 comes as its characters.
  ListReadRules rules{QStringLiteral("The file is no list of text lines.")};
  rules.limit = kLargestList;
  rules.tooLarge = QStringLiteral("The file is too large for a list of strings.");
  QByteArray bytes;
  QString error;
  if (readListBytes(path, &bytes, &error, rules) != ListFileStatus::Ok) {
    msgBox(QStringLiteral("Can't open file: ") + path + QStringLiteral("\r\n\r\n") + error, mb::OkOnly | mb::Exclamation,
           QString(), this);
    return false;
  }
  FillReplacementList(*LV_Normalise, readReplacementList(withoutEmptyLines(bytes)));
  ShowCaption();
  return true;
}

void frmAutoReplace::LoadList() {
  const QString kept = QDir::currentPath();
  FileDialogRequest r;
  r.kind = FileDialogRequest::Open;
  r.title = QStringLiteral("Select file with strings for \"Auto Replace\"");
  r.filters = dialogFilters(QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"));
  const QString current = g_.settings.text(kListPathLine);
  r.fileName = QFileInfo(current).fileName();
  r.initialFolder = current.isEmpty() ? QDir::currentPath() : QFileInfo(current).absolutePath();
  const std::optional<QString> chosen = RunFileDialog(r);
  if (!chosen || chosen->isEmpty()) return;
  const QString before = g_.settings.text(kListPathLine);
  g_.settings.setValue(kListPathLine, *chosen);
  // A file that cannot be read leaves the list and its path as they were.
  if (!LoadReplacementList()) g_.settings.setValue(kListPathLine, before);
  ShowCaption();
  if (QFileInfo(kept).isDir()) QDir::setCurrent(kept);
}

void frmAutoReplace::SelectAll() {
  for (int i = 0; i < LV_Normalise->topLevelItemCount(); ++i) LV_Normalise->topLevelItem(i)->setSelected(true);
}

void frmAutoReplace::Proceed() {
  if (running_) return;
  QList<ReplacementPair> pairs;
  for (int i = 0; i < LV_Normalise->topLevelItemCount(); ++i)
    if (QTreeWidgetItem *item = LV_Normalise->topLevelItem(i); item->isSelected())
      pairs.append({item->text(0), item->text(1)});
  if (pairs.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("No forms selected yet !"), mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Auto replace ") + QString::number(pairs.size()) + QStringLiteral(" forms in this text ?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  pairs.removeIf([](const ReplacementPair &p) { return p.find.isEmpty(); });
  TextControl *box = autoSourceBox(g_);
  const bool confirming = chkConfirm->isChecked();
  g_.settings.setValue(kConfirmLine, confirming ? 1 : 0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lblReplacing->show();
  lblCounter->show();
  running_ = true;
  stopRequested_ = false;
  qsizetype count = 0;
  bool cancelled = false;
  if (box && confirming) {
    if (const QScreen *s = QApplication::primaryScreen()) {
      const QRect area = s->availableGeometry();
      move(area.left() + area.width() - frameGeometry().width(), area.top());
    }
    QApplication::processEvents();
    for (const ReplacementPair &pair : pairs) {
      qsizetype q = 0;
      for (;;) {
        const QString text = box->text();
        const qsizetype at = text.indexOf(pair.find, q, Qt::CaseSensitive);
        if (at < 0) break;
        const int from = positionOfIndex(text, int(at));
        box->setSelStart(from);
        box->setSelLength(positionOfIndex(text, int(at + pair.find.size())) - from);
        QApplication::processEvents();
        const int answer = msgBox(QStringLiteral("Replace this form ?\r\n\r\nInput    ") + pair.find +
                                      QStringLiteral("\r\n\r\nOutput  ") + pair.insert + QStringLiteral("\r\n\r\n"),
                                  mb::YesNoCancel | mb::Question, QString(), this);
        if (answer == mb::Yes) {
          box->setSelText(pair.insert);
          box->setDataChanged(true);
          g_.ShowDocumentAltered();
          ++count;
          lblCounter->setText(QString::number(count));
          QApplication::processEvents();
          q = at + pair.insert.size();
        } else if (answer == mb::No) {
          q = at + pair.find.size();
        } else {
          cancelled = true;
          break;
        }
        if (stopRequested_) {
          stopRequested_ = false;
          cancelled = true;
          break;
        }
      }
      if (cancelled) break;
    }
    // A stop asked for when no instance was left to see it.
    if (!cancelled && stopRequested_) {
      msgBox(QStringLiteral("User aborted process !"), mb::OkOnly | mb::Critical, QString(), this);
      cancelled = true;
    }
  } else if (box) {
    // Without questions the run goes over the text alone and puts the
    // result in as one undo step, coloured once.
    box->hide();
    cmdExit->setText(QStringLiteral("&Stop"));
    QApplication::processEvents();
    DocumentWindowBase *w = g_.activeDocument();
    const std::optional<SourceColours> colours =
        w && !box->isTrackChangesEnabled() ? ColorCode::ColoursAfterEdit(*w, g_) : std::nullopt;
    count = ReplacePairsInOneStep(*box, pairs, colours);
    if (count > 0) {
      box->setDataChanged(true);
      g_.ShowDocumentAltered();
      if (w && !colours) ColorCode::RecolourDocument(*w, g_);
    }
    lblCounter->setText(QString::number(count));
    box->show();
    cmdExit->setText(QStringLiteral("E&xit"));
  }
  running_ = false;
  QApplication::restoreOverrideCursor();
  if (!cancelled)
    msgBox(QString::number(count) + QStringLiteral(" strings were replaced.\r\n"), mb::OkOnly | mb::Information, QString(),
           this);
  if (confirming && !cancelled)
    if (const QScreen *s = QApplication::primaryScreen()) {
      const QRect area = s->availableGeometry();
      move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
  stopRequested_ = false;
  lblReplacing->hide();
  lblCounter->hide();
  if (cancelled) accept();
}

void frmAutoReplace::ExitWindow() {
  if (running_) {
    stopRequested_ = true;
    return;
  }
  g_.settings.setValue(kConfirmLine, chkConfirm->isChecked() ? 1 : 0);
  if (TextControl *box = autoSourceBox(g_)) box->setSelStart(0);
  accept();
}

void frmAutoReplace::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  const int gap = twipsToPixels(100);
  const int buttonHeight = cmdOk->sizeHint().height();
  LV_Normalise->setGeometry(gap, gap, std::max(40, width() - 2 * gap), std::max(40, height() - twipsToPixels(720)));
  LV_Normalise->setColumnWidth(0, LV_Normalise->width() * 7 / 16);
  LV_Normalise->setColumnWidth(1, LV_Normalise->width() * 7 / 16);
  const int top = height() - buttonHeight - gap;
  int left = gap;
  for (QWidget *w : std::initializer_list<QWidget *>{cmdOk, cmdLoad, cmdSelectAll, cmdExit, chkConfirm, lblReplacing,
                                                     lblCounter}) {
    const int width = w->sizeHint().width();
    w->setGeometry(left, top, width, buttonHeight);
    left += width + gap;
  }
}

bool frmAutoReplace::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdOk && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && running_) {
    stopRequested_ = true;
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::pagewright

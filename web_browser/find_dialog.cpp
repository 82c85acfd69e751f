#include "web_browser/find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWebEnginePage>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "web_browser/roamer_settings.h"
#include "web_browser/text_editor.h"

namespace vh::roamer {
namespace {

// Counts the matches in the page's text (whole words only when asked).
// With "highlight all" every match is marked in tan, the marks of an
// earlier search taken away first; a whole-word search, which the engine
// does not know, otherwise selects the next match.  The text reaches the
// script as a JSON string, never as script.
QString countingScript(const PageFind &find) {
  const QString arguments = QString::fromUtf8(
      QJsonDocument(QJsonArray{find.text, find.matchCase, !find.downwards, find.wholeWord, find.highlightAll})
          .toJson(QJsonDocument::Compact));
  return QStringLiteral(
             "(function(a){var t=a[0],cs=a[1],back=a[2],whole=a[3],mark=a[4];"
             "var esc=t.replace(/[.*+?^${}()|[\\]\\\\]/g,'\\\\$&');"
             "var pattern=whole?'(?<![\\\\p{L}\\\\p{N}_])'+esc+'(?![\\\\p{L}\\\\p{N}_])':esc;"
             "var flags=cs?'gu':'giu';var re=new RegExp(pattern,flags);"
             "var body=document.body?document.body.innerText:'';var n=0,m;"
             "while((m=re.exec(body))!==null){n++;if(m[0].length===0)re.lastIndex++;}"
             "if(mark&&document.body){"
             "document.querySelectorAll('span[data-vh-find]').forEach(function(s){var p=s.parentNode;"
             "while(s.firstChild)p.insertBefore(s.firstChild,s);p.removeChild(s);p.normalize();});"
             "var walk=document.createTreeWalker(document.body,NodeFilter.SHOW_TEXT,null),nodes=[],node;"
             "while((node=walk.nextNode())){var tag=node.parentNode?node.parentNode.nodeName:'';"
             "if(tag!=='SCRIPT'&&tag!=='STYLE'&&tag!=='NOSCRIPT'&&tag!=='TEXTAREA')nodes.push(node);}"
             "nodes.forEach(function(node){var r=new RegExp(pattern,flags),found=[],f;"
             "while((f=r.exec(node.nodeValue))!==null){if(f[0].length===0){r.lastIndex++;continue;}"
             "found.push([f.index,f[0].length]);}"
             "for(var i=found.length-1;i>=0;i--){var hit=node.splitText(found[i][0]);hit.splitText(found[i][1]);"
             "var s=document.createElement('span');s.setAttribute('data-vh-find','');s.style.backgroundColor='tan';"
             "hit.parentNode.insertBefore(s,hit);s.appendChild(hit);}});}"
             "else if(whole&&n>0&&typeof window.find==='function')window.find(t,cs,back,true,true,false,false);"
             "return n;})(%1)")
      .arg(arguments);
}

}  // namespace

std::optional<int> findInPage(QWebEnginePage *page, const PageFind &find, int limitMs) {
  if (!page || find.text.isEmpty()) return std::nullopt;
  if (find.wholeWord || find.highlightAll) {
    page->findText(QString());  // the engine's marks of an earlier search go
  } else {
    // The engine steps to the next match and marks them all.
    QWebEnginePage::FindFlags flags;
    if (find.matchCase) flags |= QWebEnginePage::FindCaseSensitively;
    if (!find.downwards) flags |= QWebEnginePage::FindBackward;
    page->findText(find.text, flags);
  }
  // The count comes from the page's own text: the engine's count of a new
  // search can arrive after its answer.
  const std::optional<QVariant> count = runPageScript(page, countingScript(find), limitMs);
  if (!count) return std::nullopt;
  return count->toInt();
}

frmSeeker::frmSeeker(PositionalSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmSeeker"));
  setWindowTitle(QStringLiteral("Find"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  txtFind = new QLineEdit(this);
  txtFind->setObjectName(QStringLiteral("txtFind"));
  txtFind->setMinimumWidth(300);
  chkMatchCase = new QCheckBox(QStringLiteral("Match &case"), this);
  chkMatchCase->setObjectName(QStringLiteral("chkMatchCase"));
  chkWholeWord = new QCheckBox(QStringLiteral("Match &whole word only"), this);
  chkWholeWord->setObjectName(QStringLiteral("chkWholeWord"));
  chkHighlightAll = new QCheckBox(QStringLiteral("Search and highligh &all matches"), this);
  chkHighlightAll->setObjectName(QStringLiteral("chkHighlightAll"));
  optDownwards = new QRadioButton(QStringLiteral("Search &downwards"), this);
  optDownwards->setObjectName(QStringLiteral("optDownwards"));
  optUpwards = new QRadioButton(QStringLiteral("Search &upwards"), this);
  optUpwards->setObjectName(QStringLiteral("optUpwards"));
  cmdFind = new QPushButton(QStringLiteral("&Find"), this);
  cmdFind->setObjectName(QStringLiteral("cmdFind"));
  cmdFind->setDefault(true);
  cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));

  auto *layout = new QGridLayout(this);
  layout->addWidget(txtFind, 0, 0, 1, 2);
  auto *options = new QVBoxLayout;
  options->addWidget(chkMatchCase);
  options->addWidget(chkWholeWord);
  options->addWidget(chkHighlightAll);
  layout->addLayout(options, 1, 0);
  auto *direction = new QGroupBox(this);
  auto *directionColumn = new QVBoxLayout(direction);
  directionColumn->addWidget(optDownwards);
  directionColumn->addWidget(optUpwards);
  layout->addWidget(direction, 1, 1);
  auto *buttons = new QVBoxLayout;
  buttons->addWidget(cmdFind);
  buttons->addWidget(cmdClose);
  buttons->addStretch();
  layout->addLayout(buttons, 0, 2, 2, 1);

  connect(cmdFind, &QPushButton::clicked, this, &frmSeeker::Find);
  connect(cmdClose, &QPushButton::clicked, this, &frmSeeker::reject);

  if (!settings_.text(line::FindText).isEmpty()) txtFind->setText(settings_.text(line::FindText));
  chkMatchCase->setChecked(settings_.number(line::FindMatchCase) == 1);
  chkWholeWord->setChecked(settings_.number(line::FindWholeWord) == 1);
  chkHighlightAll->setChecked(settings_.number(line::FindHighlightAll) == 1);
  (settings_.number(line::FindDownwards) == 0 ? optUpwards : optDownwards)->setChecked(true);
  ApplyUserFontToControls(this, 0, UserFontReach::KeepTextBoxes);
  setFixedSize(sizeHint());
}

void frmSeeker::showModalOn(QWebEnginePage *page, QWidget *over) {
  page_ = page;
  // Kept by the main window for the whole run, it belongs to the window
  // that asked while it shows: owned by the main window, it would bring
  // that one to the front and hide the page it searches.
  QWidget *home = parentWidget();
  if (over && over != home) {
    setParent(over, windowFlags());
    move(over->frameGeometry().center() - rect().center());
  }
  runModal(*this);
  if (parentWidget() != home) setParent(home, windowFlags());
  page_.clear();
}

void frmSeeker::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  txtFind->selectAll();
  txtFind->setFocus();
}

void frmSeeker::reject() {
  setWindowTitle(QStringLiteral("Find"));
  QDialog::reject();
}

void frmSeeker::Find() {
  const PageFind find{txtFind->text(), chkMatchCase->isChecked(), chkWholeWord->isChecked(),
                      optDownwards->isChecked(), chkHighlightAll->isChecked()};
  if (find.text.isEmpty()) return;
  if (!page_) return;
  const std::optional<int> count = findInPage(page_, find);
  if (!count) {
    msgBox(QStringLiteral("The page did not answer the search in time.\r\n\r\nTry again when it has finished loading."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  msgBox(QString::number(*count) + QStringLiteral(" matches for search string."), mb::OkOnly | mb::Information,
         QString(), this);
}

void frmSeeker::StoreSettings() {
  settings_.setValue(line::FindText, txtFind->text());
  settings_.setValue(line::FindMatchCase, chkMatchCase->isChecked() ? 1 : 0);
  settings_.setValue(line::FindWholeWord, chkWholeWord->isChecked() ? 1 : 0);
  settings_.setValue(line::FindHighlightAll, chkHighlightAll->isChecked() ? 1 : 0);
  settings_.setValue(line::FindDownwards, optDownwards->isChecked() ? 1 : 0);
}

}  // namespace vh::roamer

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

// Finds in the text the page shows, as it reads: the text of its nodes in
// order, leaving out scripts, styles and what is not shown, a paragraph
// kept apart from the next so that no match runs across the two, any run
// of blanks in the search text standing for the page's own white space.
// The matches are counted there, exactly as typed (an umlaut is no plain
// vowel), whole words only when asked; with "highlight all" every match is
// marked in tan, the marks of an earlier search taken away first; else the
// next match after the page's selection (the one before it upwards), round
// again past the end, becomes the selection and is scrolled into view.
// The text reaches the script as a JSON string, never as script.
QString findingScript(const PageFind &find) {
  const QString arguments = QString::fromUtf8(
      QJsonDocument(QJsonArray{find.text, find.matchCase, !find.downwards, find.wholeWord, find.highlightAll})
          .toJson(QJsonDocument::Compact));
  return QStringLiteral(R"JS((function(a){
var t=a[0],cs=a[1],back=a[2],whole=a[3],mark=a[4],body=document.body;
if(!body)return 0;
if(mark)document.querySelectorAll('span[data-vh-find]').forEach(function(s){var p=s.parentNode;
  while(s.firstChild)p.insertBefore(s.firstChild,s);p.removeChild(s);p.normalize();});
var esc=t.replace(/[.*+?^${}()|[\]\\]/g,'\\$&').replace(/\s+/g,'\\s+');
var pattern=whole?'(?<![\\p{L}\\p{N}_])'+esc+'(?![\\p{L}\\p{N}_])':esc;
var re=new RegExp(pattern,cs?'gu':'giu');
var blocks=new Map();
function blockOf(e){var inline=[],r=body;
  while(e&&e!==body){if(blocks.has(e)){r=blocks.get(e);break;}var d=getComputedStyle(e).display;
    if(d.indexOf('inline')!==0&&d!=='contents'){r=e;blocks.set(e,e);break;}inline.push(e);e=e.parentElement;}
  inline.forEach(function(i){blocks.set(i,r);});return r;}
var walk=document.createTreeWalker(body,NodeFilter.SHOW_TEXT,null),nodes=[],starts=[],text='',last=null,node;
while((node=walk.nextNode())){var p=node.parentElement;if(!p)continue;var tag=p.nodeName;
  if(tag==='SCRIPT'||tag==='STYLE'||tag==='NOSCRIPT'||tag==='TEXTAREA'||p.getClientRects().length===0)continue;
  var b=blockOf(p);if(last!==null&&b!==last)text+='\u0000';last=b;
  nodes.push(node);starts.push(text.length);text+=node.nodeValue;}
var hits=[],m;
while((m=re.exec(text))!==null){if(m[0].length===0){re.lastIndex++;continue;}hits.push([m.index,m.index+m[0].length]);}
function nodeAt(pos,isEnd){var lo=0,hi=nodes.length-1;
  while(lo<hi){var mid=(lo+hi+1)>>1;if(isEnd?starts[mid]<pos:starts[mid]<=pos)lo=mid;else hi=mid-1;}return lo;}
if(mark){var parts=[];
  hits.forEach(function(h){for(var i=nodeAt(h[0],false);i<nodes.length&&starts[i]<h[1];i++){
    var from=Math.max(h[0],starts[i])-starts[i],to=Math.min(h[1],starts[i]+nodes[i].nodeValue.length)-starts[i];
    if(to>from)parts.push([nodes[i],from,to]);}});
  for(var k=parts.length-1;k>=0;k--){var hit=parts[k][0].splitText(parts[k][1]);hit.splitText(parts[k][2]-parts[k][1]);
    var s=document.createElement('span');s.setAttribute('data-vh-find','');s.style.backgroundColor='tan';
    hit.parentNode.insertBefore(s,hit);s.appendChild(hit);}
  return hits.length;}
if(hits.length){var sel=window.getSelection(),cur=-1;
  if(sel.rangeCount){var r=sel.getRangeAt(0),at=nodes.indexOf(back?r.startContainer:r.endContainer);
    if(at>=0)cur=starts[at]+(back?r.startOffset:r.endOffset);}
  var pick=null,i;
  if(back){for(i=hits.length-1;i>=0;i--)if(cur<0||hits[i][0]<cur){pick=hits[i];break;}if(!pick)pick=hits[hits.length-1];}
  else{for(i=0;i<hits.length;i++)if(cur<0||hits[i][0]>=cur){pick=hits[i];break;}if(!pick)pick=hits[0];}
  var from=nodeAt(pick[0],false),to=nodeAt(pick[1],true),range=document.createRange();
  range.setStart(nodes[from],pick[0]-starts[from]);range.setEnd(nodes[to],pick[1]-starts[to]);
  sel.removeAllRanges();sel.addRange(range);
  var box=range.getBoundingClientRect();
  if(box.top<0||box.bottom>window.innerHeight||box.left<0||box.right>window.innerWidth)
    window.scrollBy(box.left<0||box.right>window.innerWidth?box.left-window.innerWidth/2:0,box.top-window.innerHeight/2);}
return hits.length;})(%1))JS")
      .arg(arguments);
}

}  // namespace

std::optional<int> findInPage(QWebEnginePage *page, const PageFind &find, int limitMs) {
  if (!page || find.text.isEmpty()) return std::nullopt;
  // The engine's own find takes "u" for "ü" and marks what the count
  // leaves out; its marks of an earlier search go.
  page->findText(QString());
  const std::optional<QVariant> count = runPageScript(page, findingScript(find), limitMs);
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

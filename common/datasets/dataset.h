#pragma once
// The corpus dataset file (.VHX): a small ANSI text file that names the
// texts of a corpus and arranges them as a tree of labelled nodes, after an
// 11-line header of display settings.  One reader and the writers of every
// program that makes datasets live here.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh {

inline constexpr int kHeaderLines = 11;
inline constexpr int kMaxLevel = 6;
inline constexpr char kPlaceholderName[] = "DUMMY.RTF";
inline constexpr char kNoEntry[] = "***";
inline constexpr char kAltNoEntry[] = "---";
inline constexpr char kEmptyFile[] = "Empty.fil";

// One node of the loaded corpus.
struct NodeRecord {
  QString Label;      // the label without leading blanks
  QString FileName;   // as given; the placeholder path for "DUMMY.RTF"
  QString Extra;      // third line, "***" for none
  int Level = 1;      // 1 to 6
  QString LabelLine;  // the label line as read, with CR LF
  QString TreeText;   // the label less 4 blanks per level below the first
  bool Heading = false;  // shown with the folder icon
};

// What the reader takes from a file, before the header is interpreted.
struct DatasetContent {
  QStringList header;  // at most kHeaderLines; fewer when the file ends early
  QList<NodeRecord> nodes;
};

// Whether bytes are text a dataset can be made of: no zero bytes or other
// control bytes than TAB, LF, VT, FF and CR, but for end-of-file marks
// Ctrl+Z at their end.
bool isDatasetText(QByteArrayView bytes);
// Whether bytes can be a dataset at all: dataset text of the system code
// page that holds at least one node after its header.  An empty, binary or
// random file opened by mistake is none.
bool isDatasetContent(const QByteArray &bytes, const DatasetContent &parsed);

// Reads a file that is to be a dataset, stopping at the first part that
// holds a byte no dataset holds (NoText), so that a large binary file is
// never read whole; Failed when it cannot be opened or read.
enum class DatasetRead { Ok, NoText, Failed };
DatasetRead readDatasetBytes(const QString &path, QByteArray *bytes);

// Level of a label line by its leading blanks: fewer than 4 give 1, every
// further 4 one more, 20 or more 6.
int levelOfLabel(const QString &labelLine);

// Reads a dataset's bytes.  Lines beginning with the comment indicator are
// skipped everywhere; in the header an empty line counts, among the nodes
// it is skipped; a node needs all three of its lines; end-of-file marks
// Ctrl+Z at the end are no part of the text.  A file name ending in
// "DUMMY.RTF" (any case) becomes placeholderPath; an empty placeholderPath
// keeps every file name as written.
DatasetContent parseDataset(const QByteArray &bytes, const QString &commentIndicator,
                            const QString &placeholderPath);

// The header's values as the corpus program uses them.  A line the file
// does not have leaves has[i] false, so the caller keeps its old value.
struct HeaderValues {
  bool has[kHeaderLines] = {};
  QString homeLine, splash, manual, faq, factSheet, fontName;
  int fontSize = 0;
  double zoom = 0;
  QString textExtension;  // "---" is stored as "***"
  int levelsVisible = 0;
  int nodeIcons = 0;
};
HeaderValues interpretHeader(const QStringList &header);

// The numeric-prefix rule of the header's number lines, rounded to 16 bits.
int headerNumber(const QString &line);

// The home folder of header line 1: empty when the line keeps the dataset's
// own folder ("$", or while the home line is not honoured); the program
// folder joined with the text after "App.path+"; else the line as a path.
QString homeFolderOfLine(const QString &line, const QString &programFolder, bool honourHomeDirectory);

// A path read from a dataset or list file as a native path: absolute when
// it begins with "/" or has the form X:\, else joined to the base folder
// (a leading "\" dropped); backslashes become "/", and a name missing in
// its exact case is found ignoring case.
QString resolveListedPath(const QString &baseFolder, const QString &name);

// --- Writing ---
struct DatasetWriteNode {
  QStringList commentsBefore;  // written as they stand
  QString labelLine;           // with its indentation
  QString fileName;
  QString extra = QString::fromLatin1(kNoEntry);
};

struct DatasetDocument {
  QStringList opening;  // lines before the header
  QStringList header;   // kHeaderLines lines
  QStringList afterHeader;
  QList<DatasetWriteNode> nodes;
  QStringList trailer;
};

// CR LF after every line; each line in Windows-1252, or UTF-8 when it holds
// a character Windows-1252 cannot (which the reader recognises).
QByteArray serializeDataset(const DatasetDocument &doc);

// The default header of the corpus program's writers.
QStringList defaultHeader(const QString &fontName = QStringLiteral("Courier New"),
                          const QString &fontSize = QStringLiteral("9"));
// C; C + " Header parameters"; C.
QStringList headerParameterComments(const QString &c);
// C; C; C + " End of File"; C.
QStringList endOfFileTrailer(const QString &c);

// The name of a dataset as its root label: the file name without its
// folder, cut before its first ".".
QString datasetBaseName(const QString &path);

// The list of loaded texts saved as a dataset: the root node named after
// the dataset, then every text as a level-2 node labelled with its own name.
// The file interface's writer from chosen files gives the same layout with
// bare file names.
DatasetDocument listDataset(const QString &datasetName, const QStringList &fileNames, const QString &c);

// --- A dataset from a folder branch ---
// The folders of a branch in the order their nodes are written: by path
// sections, each compared ignoring case, so that every folder comes
// directly before its own subfolders ("a", "a/c", "a b" and never "a",
// "a b", "a/c").
void sortBranchFolders(QStringList &folders);

// A folder of a branch with the names of its files that take part.
struct BranchFolder {
  QString path;  // native, absolute
  QStringList files;
};

// One heading node per folder (level = its depth below the top folder,
// labelled with its last section; the top folder at a drive root gets the
// root itself as label) and one node per file, after the header with
// "Calibri" and "11"; no root node and no trailer.  A file of the top
// folder is written with its full path; a file further down with its path
// below the dataset's own folder behind a leading "" when it lies below
// that folder, else with its full path, so the dataset finds its texts
// wherever it is saved.
DatasetDocument quickBranchDataset(const QString &top, const QList<BranchFolder> &folders, const QString &c,
                                   const QString &datasetFolder);

// The dataset maker's layout: its free comment as "; " lines, the header,
// each node after "; ", "; File No.: n", "; ", and a trailer naming the
// dataset's own path.
DatasetDocument makerDataset(const QStringList &comment, const QStringList &header,
                             const QList<DatasetWriteNode> &nodes, const QString &ownPath);

// The dataset maker's reading: the comment block at the file's start (each
// line's text after the indicator, without leading blanks), then the
// header and the nodes exactly as the shared reader finds them, so that
// the maker and the corpus program always see the same tree.  Labels keep
// their indentation, file names stay as written.
struct EditableDataset {
  QStringList comment;
  QStringList header;
  QList<DatasetWriteNode> nodes;
  int danglingLines = 0;  // lines of a last node cut short (1 or 2), dropped
};
EditableDataset parseEditableDataset(const QByteArray &bytes);

// Whether a line may stand as a node line of a written dataset: not empty
// (the reader would skip it), not beginning with the comment indicator at
// its first character (it would read as a comment), without a line break
// (it would become two lines) and without a control character (the file
// would read as binary).  The reason when not.
QString nodeLineFault(const QString &line, const QString &commentIndicator = QStringLiteral(";"));
// Whether a line holds a control character other than TAB, VT, FF and the
// line ends, which makes the readers refuse the whole file as binary.
bool holdsControlCharacter(QStringView line);
// Whether the reader takes a node's file line for the file it names: a line
// ending in "DUMMY.RTF" (any case) becomes the placeholder, and one holding
// "DUMMY.RTF" or "***" marks a heading, so a file named so would be lost.
bool fileLineNamesAFile(const QString &fileLine);
// The one test every writer of a dataset made of files puts each file to,
// and the sentence that refuses it, naming it as `shownAs`; "" when it can
// be an item.  The file must be found at `fullPath`: a name whose bytes are
// not valid in the system's encoding (UTF-8) shows with replacement
// characters and leads to no file, so the dataset would name one that is
// not there.  And the reader must take `fileLine`, the line naming it, for
// the file (fileLineNamesAFile).
QString datasetFileProblem(const QString &fullPath, const QString &fileLine, const QString &shownAs);
// The sentence for a file whose line the reader takes for a heading.
QString datasetHeadingMarkProblem(const QString &shownAs);
// The sentence that refuses a file whose name cannot stand as a node line,
// naming it as `shownAs` and saying why; "" when it can.
QString datasetItemNameProblem(const QString &name, const QString &shownAs,
                               const QString &commentIndicator = QStringLiteral(";"));
// The same for the first of the files whose name cannot; "" when every
// name can.
QString datasetItemNamesProblem(const QStringList &fileNames,
                                const QString &commentIndicator = QStringLiteral(";"));
// The sentence that refuses a dataset's name as its top node's label; ""
// when it can be one.
QString datasetNameProblem(const QString &name, const QString &commentIndicator = QStringLiteral(";"));

// --- Datasets made from files ---
// A flat dataset of files in one folder: listDataset with the files at the
// second level (indented) or, unindented, at the first.
DatasetDocument flatDataset(const QString &datasetName, const QStringList &fileNames, bool indented,
                            const QString &c = QStringLiteral(";"));

// Folders in branch order: each folder directly followed by its whole
// subtree, subfolders in name order, comparing the paths component by
// component (so "a-b" never falls between "a" and "a/c").
void sortBranchFolders(QList<BranchFolder> &folders);
// The number of path components of path below start (0 for start itself).
int branchDepth(const QString &start, const QString &path);
// A hierarchical dataset of a folder branch, as the file's bytes (a branch
// may hold hundreds of thousands of files, so they are written directly),
// the folders sorted as above:
// every folder a node (4 blanks a level below the start folder, its name,
// the placeholder), its files one level deeper.  Files of the start folder
// are named by their full path, the others relative to the home folder,
// which is the dataset's own ("$") when the dataset lies in the start
// folder and the start folder itself when it lies anywhere else.
QByteArray branchDataset(const QString &startFolder, QList<BranchFolder> folders, const QString &datasetFolder,
                         const QString &c = QStringLiteral(";"));

// The sentence that refuses to save a dataset that would not read back as
// written with comment indicator c (an indicator that begins one of its
// other lines, such as "*" and the "***" lines, or none at all, makes them
// comments or shifts its header); "" when it reads back.
QString datasetReadBackProblem(const DatasetDocument &doc, const QByteArray &bytes, const QString &c);

// Whole or not at all; false with the reason when it cannot be written.
bool writeDatasetFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

}  // namespace vh

#pragma once
// The control words the RTF reader acts on, looked up in one hash table:
// the reader meets a control word every few bytes, and comparing each with
// every name it knows one by one cost it a third of its time.

#include <cstdint>

namespace vh::rtf {

enum class Word : uint8_t {
    Unknown,
    // destinations read
    fonttbl, colortbl, pict, field, fldinst, fldrslt, shppict, result, object, nesttableprops,
    footnote, header, headerl, headerr, headerf, footer, footerl, footerr, footerf, info, revtbl,
    // a list paragraph as the rich-edit box writes it: its number text, its numbering
    pntext, pn,
    // the text control's mark on a link field's instruction, read only there
    vhlinkfield,
    // a form field's data in its instruction; the text control's signature field
    formfield, vhsignature,
    // destinations whose groups are skipped whole
    stylesheet, listtable, listoverridetable, rsidtbl, filetbl, themedata,
    colorschememapping, latentstyles, datastore, xmlnstbl, nonshppict, picprop, objdata, objclass, generator,
    pgdsctbl, xe, tc, template_, docvar, userprops, private_, mmathPr, fldtype, shpinst, nonesttables,
    // font and colour tables
    f, fcharset, cpg, red, green, blue,
    // pictures
    pngblip, jpegblip, wmetafile, emfblip, macpict, dibitmap, wbitmap, picwgoal, pichgoal, picscalex, picscaley,
    // characters
    bin, u, uc, b, i, cf, cb, chcbpat, highlight, caps, scaps, dn, up, fs, nosupersub, plain, strike, striked,
    super, sub, ul, ulnone, uld, uldb, ulw, ulth, ulthd, ulthdash, uldash, ulldash, uldashd, uldashdd, ulwave,
    ulhwave, ululdbwave, v,
    // tracked changes
    revised, deleted, revauth, revauthdel, revdttm, revdttmdel,
    // paragraphs
    pard, intbl, ql, qc, qr, qj, li, ri, fi, sb, sa, sl, slmult, pagebb, tqr, tqc, tqdec, tx, tb,
    // the kinds of numbering of a list paragraph
    pnlvlblt, pnlvlbody, pndec, pnlcltr, pnucltr, pnlcrm, pnucrm,
    // the frame a paragraph stands in
    absw, absh, dxfrtext, dfrmtxtx, dfrmtxty,
    // structure and special characters
    par, sect, sbkpage, sbknone, line, page, tab, cell, nestcell, row, nestrow, trowd, cellx, emdash, endash, emspace, enspace,
    bullet, lquote, rquote, ldblquote, rdblquote, chftn, ftnalt,
    // table rows and cells
    trleft, trgaph, clbrdrt, clbrdrl, clbrdrb, clbrdrr, trbrdrt, trbrdrl, trbrdrb, trbrdrr, trbrdrh, trbrdrv,
    brdrt, brdrl, brdrb, brdrr, box, brdrw, brsp, brdrnone, brdrs, brdrdb, clcbpat, clpadl, clpadt, clpadr, clpadb,
    // document
    ansi, ansicpg, mac, pc, pca, deff, paperw, paperh, margl, margr, margt, margb, headery, footery,
    // comments and bookmarks, kept as they came
    annotation, atnid, atnauthor, atrfstart, atrfend, chatn, bkmkstart, bkmkend,
    // document information
    title, subject, author, keywords, creatim, revtim, yr, mo, dy, hr, min,
    Last_ = min
};
static_assert(int(Word::Last_) < 255);

// The hash the reader computes while it scans a word's letters.
constexpr uint32_t wordHashStep(uint32_t hash, char c) { return (hash ^ uint8_t(c)) * 16777619u; }
constexpr uint32_t kWordHashSeed = 2166136261u;

// The word of `length` letters at `letters` whose hash is `hash`, or Unknown.
Word findWord(const char *letters, int length, uint32_t hash);

// True for the destinations whose groups are skipped whole.
inline bool isSkippedDestination(Word w) { return w >= Word::stylesheet && w <= Word::nonesttables; }

}  // namespace vh::rtf

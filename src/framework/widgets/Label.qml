pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The one label. Text is plain unless `markup` is set. Given a width, a single line first shrinks
// a little and then elides; with `wrap` it takes the lines it needs, up to `maxLines`.
Item {
    id: label

    // Which way the paragraph runs: as the language does, as its own first letter does (names and
    // messages that players wrote), or left to right (ids, prices, countdowns).
    enum Direction { Language, Content, LeftToRight }

    property string text
    property bool markup: false
    // Markup in Qt's lighter form, which a single line can end in an ellipsis as rich text cannot:
    // colours, bold and pictures, without sizes.
    property bool styled: false
    property int size: Theme.body
    property bool bold: true
    property bool wrap: false
    property int maxLines: 0
    property bool fit: true
    property bool centered: false
    property int direction: Label.Language
    property color shadow: "transparent"
    property alias color: glyphs.color
    // Left means the reading side: it flips with the layout around the label.
    property int horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    property int verticalAlignment: Text.AlignVCenter
    readonly property alias contentWidth: glyphs.contentWidth
    readonly property alias lineCount: glyphs.lineCount
    readonly property alias truncated: glyphs.truncated

    implicitWidth: Math.ceil(glyphs.implicitWidth)
    implicitHeight: glyphs.block

    // The shadow is a copy of the text a pixel lower. Qt's own raised style draws a colour emoji's
    // copy through its one-colour glyph cache, which overruns the heap when drawn with OpenGL.
    Repeater {
        model: label.shadow.a > 0 ? 1 : 0

        Text {
            x: glyphs.x
            y: glyphs.y + 1
            width: glyphs.width
            text: glyphs.text
            textFormat: glyphs.textFormat
            font: glyphs.font
            color: label.shadow
            horizontalAlignment: glyphs.horizontalAlignment
            lineHeightMode: glyphs.lineHeightMode
            lineHeight: glyphs.lineHeight
            wrapMode: glyphs.wrapMode
            maximumLineCount: glyphs.maximumLineCount
            elide: glyphs.elide
            fontSizeMode: glyphs.fontSizeMode
            minimumPixelSize: glyphs.minimumPixelSize
        }
    }

    Text {
        id: glyphs

        readonly property bool arabic: Typeface.HasArabic(label.text)
        readonly property bool rightToLeft: label.direction === Label.Language && Tr.arabic
        // An invisible first letter, for a text that by itself would run the other way.
        readonly property string mark:
            label.direction === Label.Content || label.text === "" ? ""
            : rightToLeft ? "\u200f" : arabic ? "\u200e" : ""
        // Qt cuts a line at its logical end but puts the ellipsis at the end of the paragraph: for
        // a text all of the other script, a name say, beside its first word. Isolated, such a text
        // ends in its ellipsis on its own side. A left-to-right label's numbers keep their place.
        readonly property bool isolated: label.direction === Label.Language && !label.markup
            && elide !== Text.ElideNone && Typeface.ReadsOtherWay(label.text, rightToLeft)
        // The Arabic face reserves far more room above and below a line than its letters use, and
        // Qt picks it for direction marks too. So lines are set by their baselines.
        readonly property real pitch: Math.round(label.size * (arabic ? 1.5 : 1.3))
        readonly property real lift: label.markup ? (arabic ? -0.08 * label.size : 0)
            : pitch / 2 + fontInfo.pixelSize * (arabic ? 0.3 : 0.35) - baselineOffset
        readonly property real block: Math.ceil(label.markup ? height : lineCount * pitch)
        readonly property real slack: label.height - block

        width: label.width
        y: lift + (label.verticalAlignment === Text.AlignTop ? 0
                   : label.verticalAlignment === Text.AlignBottom ? slack : slack / 2)
        text: mark + (label.markup && label.styled ? Markup.toStyled(label.text, label.size)
                      : label.markup ? Markup.toHtml(label.text, label.size)
                      : isolated ? "\u2068" + label.text + "\u2069" : label.text)
        textFormat: label.markup ? (label.styled ? Text.StyledText : Text.RichText) : Text.PlainText
        font: Typeface.Of(label.size, label.bold)
        color: Theme.text
        horizontalAlignment: label.horizontalAlignment
        lineHeightMode: label.markup ? Text.ProportionalHeight : Text.FixedHeight
        lineHeight: !label.markup ? pitch : arabic ? 0.82 : 1
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        maximumLineCount: label.maxLines > 0 ? label.maxLines : 1000
        elide: label.wrap && label.maxLines === 0 ? Text.ElideNone : Text.ElideRight
        fontSizeMode: label.fit && !label.wrap ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Math.max(10, Math.round(label.size * 0.8))
    }
}

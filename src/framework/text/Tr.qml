pragma Singleton
import QtQuick
import Pelmora.Framework

// Texts for views. Every binding that uses one of these follows a change of language.
QtObject {
    readonly property int language: TextService.language
    readonly property bool arabic: language === 1

    // The text of a key of content/text/. No key gives no text.
    function text(key) { return key ? TextService.Lookup(key, language) : "" }
    function pick(english, arabicText) { return arabic ? arabicText : english }
    // From a list indexed by language: [English, Arabic].
    function of(texts) { return TextService.Pick(texts ?? [], language) }
    // Tr.format(Tr.text("Level-Number"), level) fills {0}, {0:D2}, {0:0.##} and so on.
    function format(pattern, ...values) { return TextService.Format(pattern, values) }

    function days(count) { return TextService.Days(count, language) }
    // "123.46k"; the long form, which wallets use, gives "123.5k".
    function kFormat(value) { return TextService.KFormat(value, language) }
    function longKFormat(value) { return TextService.LongKFormat(value, language) }
    function addedKFormat(value) { return TextService.AddedKFormat(value, language) }
    function commas(value) { return TextService.Commas(value) }

    // For a name inside a sentence, and for an id, price, signed number or countdown.
    function isolate(name) { return TextService.IsolateName(name) }
    function ltr(number) { return TextService.IsolateNumber(number) }
}

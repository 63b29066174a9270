import QtQuick
import QtWebEngine
import Pelmora.Kits

// The page of a `QuickWebView`, in the platform's web engine: no zoom, no menu on a long press.
WebEngineView {
    id: page

    required property QuickWebView kit

    url: kit.address
    backgroundColor: "black"
    settings.showScrollBars: false
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessRemoteUrls: false
    // The page speaks to the app by going to bridge addresses, also from its own timers and not
    // only from a tap: the engine asks before each such address, and none is ever opened.
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

    onNavigationRequested: function(request) {
        if (!page.kit.Navigating(request.url)) request.reject()
    }
    onLoadingChanged: function(info) {
        if (info.status === WebEngineView.LoadSucceededStatus) page.kit.Loaded(info.url, true, 0, "")
        else if (info.status === WebEngineView.LoadFailedStatus) page.kit.Loaded(info.url, false, info.errorCode, info.errorString)
    }
    onJavaScriptConsoleMessage: function(level, message, line, source) { page.kit.Console(message) }
    onContextMenuRequested: function(request) { request.accepted = true }

    Connections {
        target: page.kit
        function onScriptRequested(script) { page.runJavaScript(script) }
        function onEvaluationRequested(id, script) {
            page.runJavaScript(script, function(result) { page.kit.Evaluated(id, result) })
        }
    }
}

import QtQuick
import QtWebEngine

// The web game's page: no zoom, no menu on a long press. `link` is the game at the other end of
// the pipe.
WebEngineView {
    id: page

    backgroundColor: "black"
    settings.showScrollBars: false
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessRemoteUrls: false
    // The page speaks to the game by going to bridge addresses, also from its own timers and not
    // only from a tap: the engine asks before each such address, and none is ever opened.
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

    onNavigationRequested: function(request) {
        if (link.IsBridge(request.url)) {
            request.reject()
            link.Tell({ message: request.url.toString() })
        }
    }
    onUrlChanged: link.Tell({ address: page.url.toString() })
    onLoadingChanged: function(info) {
        if (info.status === WebEngineView.LoadSucceededStatus)
            link.Tell({ loaded: info.url.toString(), ok: true })
        else if (info.status === WebEngineView.LoadFailedStatus)
            link.Tell({ loaded: info.url.toString(), ok: false, code: info.errorCode, error: info.errorString })
    }
    onJavaScriptConsoleMessage: function(level, message, line, source) { link.Tell({ console: message }) }
    onContextMenuRequested: function(request) { request.accepted = true }

    Connections {
        target: link
        function onLoadRequested(address) { page.url = address }
        function onScriptRequested(script) { page.runJavaScript(script) }
        function onEvaluationRequested(id, script) {
            page.runJavaScript(script, function(result) { link.Tell({ evaluated: id, value: result }) })
        }
    }
}

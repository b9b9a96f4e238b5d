import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

LambdaTest {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: "SERVER FUNCTIONS"
            panelWidth: 1500
            panelHeight: 800
            onCloseClicked: root.SetActive(false)

            Column {
                id: request
                width: 560
                spacing: Style.gap

                TextField { id: functionName; objectName: "LambdaFunctionNameField"; width: parent.width; placeholder: "Function" }
                TextField {
                    id: parameters
                    objectName: "LambdaFunctionParameterField"
                    width: parent.width
                    height: 296
                    wrap: true
                    placeholder: "Payload"
                }
                GameButton { width: parent.width; text: "EXECUTE"; onClicked: root.ExecuteLambda(functionName.text, parameters.text) }
                GameButton { width: parent.width; text: "LIST FUNCTIONS"; tone: "blue"; onClicked: root.ListFunctions() }
            }
            Well {
                anchors { fill: parent; leftMargin: request.width + Style.gap }

                Label {
                    objectName: "ResponseTextField"
                    anchors { fill: parent; margins: Style.gap }
                    text: root.response
                    literal: true
                    wrap: true
                    fontSize: Style.fontSmall
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop
                }
            }
        }
    }
}

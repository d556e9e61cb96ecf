# A speech server for Orca that makes no sound: it writes each utterance, one a line, to the
# file named by TUMBLET_SPEECH_LOG, so a test can read what a listener would hear.
import os

from orca import speechserver


def _write(text):
    text = " ".join(str(text).split())
    if text:
        with open(os.environ["TUMBLET_SPEECH_LOG"], "a", encoding="utf-8") as log:
            log.write(text + "\n")


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["speech log", "log"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _write(text)

    def speakUtterances(self, utteranceList, acss=None, interrupt=True):
        for utterance in utteranceList:
            if isinstance(utterance, str):
                _write(utterance)

    def getOutputModule(self):
        return ""

    def getLanguage(self):
        return "ja"


def _ignored(self, *args, **kwargs):
    pass


# What a log has no use for: keys and characters echoed, Say All, the voice's rate, pitch and
# volume, capitals and punctuation, output modules.
for _name in ("speakCharacter", "speakKeyEvent", "sayAll", "stop", "shutdown", "reset",
              "increaseSpeechRate", "decreaseSpeechRate", "increaseSpeechPitch", "decreaseSpeechPitch",
              "increaseSpeechVolume", "decreaseSpeechVolume", "updateCapitalizationStyle",
              "updatePunctuationLevel", "setOutputModule"):
    setattr(SpeechServer, _name, _ignored)

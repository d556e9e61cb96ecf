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

    def speakCharacter(self, character, acss=None):
        pass

    def speakKeyEvent(self, event, acss=None):
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        pass

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass

    def increaseSpeechRate(self, step=5):
        pass

    def decreaseSpeechRate(self, step=5):
        pass

    def increaseSpeechPitch(self, step=0.5):
        pass

    def decreaseSpeechPitch(self, step=0.5):
        pass

    def increaseSpeechVolume(self, step=0.5):
        pass

    def decreaseSpeechVolume(self, step=0.5):
        pass

    def updateCapitalizationStyle(self):
        pass

    def updatePunctuationLevel(self):
        pass

    def getOutputModule(self):
        return ""

    def setOutputModule(self, module):
        pass

    def getLanguage(self):
        return "ja"

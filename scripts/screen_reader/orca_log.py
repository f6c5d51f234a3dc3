"""What Orca sent to speech, read from its debug log.

Orca 43 (Debian 12) and Orca 48 (Debian 13) log differently; both are read
here into one list of speech events, each with the event or key that caused
it, written as Orca 43 names it.
"""
import re

STAMP = re.compile(r'^(\d\d:\d\d:\d\d\.\d+) - (.*)$')
HEADER = re.compile(r'^vvvvv (PROCESS|CONSUME) (.*?) vvvvv$')
KEY_PRESSED = re.compile(r"ATSPI_KEY_PRESSED_EVENT: '(.*)' \((\d+)\)")
# Orca 43 names the event's source after its header:
#   OBJECT EVENT: object:state-changed:focused (1, 0, [push button | пусто])
OBJ_EVENT = re.compile(r'^OBJECT EVENT: (\S+) \(\S+, \S+, (.*)\)$')
# Orca 48 names it when it takes the event from its queue, before the header
#   EVENT MANAGER: Dequeued object:state-changed:focused for [button: 'пусто'] in veltiro ...
#   vvvvv START PRIORITY-3 OBJECT EVENT OBJECT:STATE-CHANGED:FOCUSED (queue size: 0) vvvvv
# and is written here as Orca 43 would: "object:state-changed:focused [button | пусто]".
DEQUEUED = re.compile(r"^EVENT MANAGER: Dequeued (\S+) for \[([^\]:']*)(?:: '(.*?)')?\] in ")
START_48 = re.compile(r'^vvvvv START PRIORITY-\d+ OBJECT EVENT (\S+) .*vvvvv$')
# Orca 48 also follows a window that became active while it takes a key,
# before it logs the key itself: "window:activate [alert | Вельтиро]" too.
KEY_WINDOW_48 = re.compile(r"^INPUT EVENT MANAGER: Updating window and active window to \[([^\]:']*)(?:: '(.*?)')?\]")
SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*)'( voice=\S+)?\s*(\{.*\}|ACSS.*|\S*)$", re.S)
# A multi-line utterance continues on lines indented by this much.
CONTINUATION = ' ' * 18
STOP_SPEECH = 'DEFAULT: Interrupting presentation'


def speech_events(lines):
    """The speech in an Orca debug log (a list of lines without their ends):
    a list of (stamp, kind, text, cause), in the log's order. stamp is the
    log's time of day ("HH:MM:SS.ffffff"); kind is 'said' (text is the
    utterance) or 'stop' (Orca stopped speech; text is empty); cause is the
    key or event Orca was handling, "Orca start-up" before the first one."""
    events = []
    cause = 'Orca start-up'
    dequeued = None  # Orca 48: the source of the event about to be processed
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        h = HEADER.match(line)
        if h:
            what = h.group(2)
            k = KEY_PRESSED.match(what)
            if k:
                cause = ('Orca command on key %s' if h.group(1) == 'CONSUME' else 'key %s') % k.group(1)
            elif what.startswith('ATSPI_KEY_RELEASED_EVENT'):
                pass  # a key let go causes nothing: what follows is still the press's
            elif what.startswith('OBJECT EVENT '):
                cause = what[len('OBJECT EVENT '):]
            else:
                cause = what
            continue
        h = START_48.match(line)
        if h:
            kind = h.group(1).lower()
            cause = dequeued if dequeued and dequeued.startswith(kind + ' ') else kind
            dequeued = None
            continue
        m = STAMP.match(line)
        if not m:
            continue
        stamp, body = m.group(1), m.group(2)
        o = OBJ_EVENT.match(body)
        if o:
            cause = '%s %s' % (o.group(1), o.group(2))
            continue
        d = DEQUEUED.match(body)
        if d:
            dequeued = '%s [%s | %s]' % (d.group(1), d.group(2), d.group(3) or '')
            continue
        w = KEY_WINDOW_48.match(body)
        if w:
            cause = 'window:activate [%s | %s]' % (w.group(1), w.group(2) or '')
            continue
        if body == STOP_SPEECH:
            events.append((stamp, 'stop', '', cause))
            continue
        if body.startswith('SPEECH OUTPUT: '):
            text = body
            while i < len(lines) and lines[i].startswith(CONTINUATION) and not STAMP.match(lines[i]):
                text += '\n' + lines[i][len(CONTINUATION):]
                i += 1
            s = SPEECH.match(text)
            said = s.group(1) if s else text[len('SPEECH OUTPUT: '):]
            events.append((stamp, 'said', said, cause))
    return events


def read(path):
    """speech_events() of the log file at path."""
    with open(path, encoding='utf-8', errors='replace') as f:
        return speech_events(f.read().split('\n'))

"""The trial's transcript: Orca's speech and the driver's steps in one
timeline, every utterance with the seconds since the program was started,
the Orca event that produced it and the step that caused that event; then
a short summary to compare builds.

The steps file is the driver's: one line per step, tab-separated: epoch
seconds, time of day, kind ('step', 'seen', 'note' or 'error'), text.
"""
import re
from datetime import datetime

# Speech takes time: at about RATE characters a second (espeak-ng's default
# 175 words a minute), an utterance still playing when Orca stops speech
# (it does so at each key press) is cut. This is an estimate only: the
# debug log shows what Orca sent, not how far the synthesizer got.
RATE = 15.0
NOTHING_SAID = '                 (nothing said)'


def seconds_since(t0):
    """A function turning a time of day from Orca's log ("HH:MM:SS.ffffff",
    local time) into seconds since the epoch time t0, past midnight too."""
    day0 = datetime.fromtimestamp(t0).replace(hour=0, minute=0, second=0, microsecond=0).timestamp()

    def rel(stamp):
        h, m, s = stamp.split(':')
        t = day0 + int(h) * 3600 + int(m) * 60 + float(s)
        if t < t0 - 3600:  # past midnight
            t += 86400
        return t - t0
    return rel


def read_steps(lines, t0):
    """The driver's steps: (seconds since t0, kind, text, '')."""
    steps = []
    for line in lines:
        parts = line.rstrip('\n').split('\t')
        if len(parts) == 4:
            steps.append((float(parts[0]) - t0, parts[2], parts[3], ''))
    return steps


def one_line(text):
    return ' / '.join(p.strip() for p in text.split('\n') if p.strip())


def timeline_lines(timeline):
    """Each entry of the timeline as a line, with the speech each stop cut."""
    out = []
    said_since_step = None
    queue_end = 0.0
    playing = []   # (start, end, text) of utterances not yet finished
    for t, kind, text, why in timeline:
        if kind == 'step':
            if said_since_step is False:
                out.append(NOTHING_SAID)
            out.append('%+9.3f  STEP  %s' % (t, text))
            said_since_step = False
        elif kind == 'seen':
            out.append('%+9.3f  seen  %s' % (t, text))
        elif kind == 'note':
            if said_since_step is False:
                out.append(NOTHING_SAID)
            said_since_step = None
            out.append('%+9.3f  ----  %s' % (t, text))
        elif kind == 'error':
            out.append('%+9.3f  ERROR %s' % (t, text))
        elif kind == 'stop':
            cut = [p for p in playing if p[1] > t]
            for start_, end_, txt in cut:
                heard = max(0, int((t - start_) * RATE)) if t > start_ else 0
                out.append('%+9.3f        (speech stopped by %s: «%s» est. cut after %d of %d characters)'
                           % (t, why, one_line(txt)[:60], min(heard, len(txt)), len(txt)))
            playing = []
            queue_end = t
        else:
            start_ = max(t, queue_end)
            queue_end = start_ + len(text) / RATE
            playing = [p for p in playing if p[1] > t] + [(start_, queue_end, text)]
            out.append('%+9.3f  SAID  «%s»   <- %s' % (t, one_line(text), why))
            said_since_step = True
    if said_since_step is False:
        out.append(NOTHING_SAID)
    return out


def summary_lines(timeline, steps):
    """A few questions answered from the timeline, to compare builds."""
    said = [(t, text) for t, kind, text, _ in timeline if kind == 'said']
    # What Orca said about events, without its echo of the keys pressed.
    told = [(t, text) for t, kind, text, why in timeline if kind == 'said' and not why.startswith('key ')]
    step_times = [t for t, kind, _, _ in steps if kind == 'step']

    def spoken_between(a, b, event):
        # Up to b, but not past the next key the driver pressed after the event.
        b = min([b] + [t for t in step_times if t > event])
        return [x for t, x in told if a <= t <= b]

    def heard_line(t, text, after):
        heard = spoken_between(t - 0.15, t + after, t)
        return '  %+8.3f %s -> %s' % (t, text, ('said: ' + ' | '.join(map(one_line, heard))) if heard else 'NOTHING SAID')

    out = ['Summary (what was said about each event, key echo left out)',
           '  utterances: %d' % len(said)]
    for t, kind, text, _ in steps:
        if kind != 'seen':
            continue
        if ' appears at ' in text and 'focused square' not in text:
            out.append(heard_line(t, text, 1.0))
        elif text.startswith('message box opened'):
            out.append(heard_line(t, text, 2.0))
        elif text.startswith('board emptied, no message'):
            out.append(heard_line(t, text, 1.5))
    descs = re.compile(r'ряд \d', re.I)
    out.append('  utterances naming a row/column: %d' % sum(1 for _, x in said if descs.search(x)))
    score = re.compile(r'\d+ *: *\d+')
    out.append('  utterances with a score (N : N): %d' % sum(1 for _, x in said if score.search(x)))
    latin = re.compile(r'\b[A-Za-z][A-Za-z.]*\b')
    words = sorted({w for _, x in said for w in latin.findall(x)})
    out.append('  Latin-script words spoken: %s' % (', '.join(words) if words else 'none'))
    prev = None
    repeats = []
    for t, x in said:
        # The same words again with no key pressed in between.
        if prev and x == prev[1] and not [s for s in step_times if prev[0] < s <= t]:
            repeats.append('%+.3f «%s»' % (t, one_line(x)))
        prev = (t, x)
    out.append('  same utterance twice with no key between: %s' % (', '.join(repeats) if repeats else 'none'))
    return out


def render(speech, step_lines, t0):
    """The transcript and its summary, as text: speech as
    orca_log.speech_events() gives it, the lines of the driver's steps file,
    and t0 the epoch time the program was started."""
    rel = seconds_since(t0)
    events = [(rel(stamp), kind, text, cause) for stamp, kind, text, cause in speech]
    steps = read_steps(step_lines, t0)
    timeline = sorted(events + steps, key=lambda e: e[0])
    return ('\n'.join(timeline_lines(timeline)) + '\n\n'
            + '\n'.join(summary_lines(timeline, steps)) + '\n')

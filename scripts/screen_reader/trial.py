"""orca-trial: what does Orca say while a blind player plays Вельтиро?

Starts, all private and thrown away afterwards: an Xvfb display, a D-Bus
session, the AT-SPI bus, openbox, the installed Orca (43 on Debian 12, 48
on Debian 13; debug log on) and PROGRAM, with HOME in a temporary folder so
no real settings are read or written. Speech goes through speech-dispatcher
to libao's null driver: no sound card is needed, and speech still takes as
long as it would aloud. What Orca would say is in its log either way.
Orca's own code runs unchanged through a small launcher that writes the
debug log line by line and neither renames the process to "orca" nor
refuses to start when another session on the machine runs Orca (no
--replace: that would kill it).

The display is one nothing answers on (no lock file, no socket, no server
accepting a connection), and Xvfb must then listen there itself; only
processes started here are ended, by process id.

Then plays PROGRAM with real X key events (xdotool): a digit, a tour with
the arrows, moves with arrows + Enter/Space and digits until N rounds have
ended (default 3: the player aims to win round 1, to lose round 2, to draw
round 3; the computer draws at random, so the outcome may differ), closes
each message, then the steps in AFTER_ROUNDS (Orca's where-am-I and
status-bar commands, F1 + Escape, F10 + Down + Escape twice, Ctrl+N,
Ctrl+B; one line each in driver.py). Prints every utterance Orca sent to
speech, in order, with the seconds since PROGRAM started, the Orca event
behind it and the step that caused it; then a short summary. Orca 43's and
Orca 48's debug logs are both read.

--keys "F2 Tab 2xInsert+KP_Enter ..." presses just those keys (xdotool
names), 1.5 s apart, instead of playing: for any other program.

Exit status: 0 done, 2 usage or missing packages, 3 the run failed.
Needs: bash scripts/deps --screen-reader. Run as any user.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

from screen_reader import orca_log, session, transcript

TOOLS = ('orca', 'Xvfb', 'xdotool', 'openbox', 'dbus-run-session', 'localedef')
BUS_LAUNCHER = '/usr/libexec/at-spi-bus-launcher'


def rounds_count(text):
    if not text.isdigit():
        raise argparse.ArgumentTypeError('--rounds needs a number')
    return int(text)


def program_path(text):
    if not (os.path.isfile(text) and os.access(text, os.X_OK)):
        raise argparse.ArgumentTypeError('no program %s' % text)
    return os.path.realpath(text)


def parse(argv):
    parser = argparse.ArgumentParser(
        prog='scripts/orca-trial', description=__doc__.split('\n\n')[0],
        epilog='\n\n'.join(__doc__.split('\n\n')[1:]), formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--rounds', type=rounds_count, default=3, metavar='N',
                        help='rounds to play (default 3)')
    parser.add_argument('--keys', default='', metavar='"KEY ..."',
                        help='press just these keys instead of playing')
    parser.add_argument('--display', default='', metavar=':N', help='the display to take, and only it')
    parser.add_argument('--keep', default='', metavar='DIR', help='copy the logs and settings here')
    parser.add_argument('--orca-lang', default='ru_RU.UTF-8', metavar='LOCALE',
                        help="Orca's locale (default ru_RU.UTF-8)")
    parser.add_argument('program', type=program_path, metavar='PROGRAM')
    return parser.parse_args(argv)


def missing_packages():
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append('at-spi-bus-launcher')
    if subprocess.run([session.SYSTEM_PYTHON, '-c', 'import pyatspi'],
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
        missing.append('python3-pyatspi')
    return missing


def orca_version():
    """"Orca 43.1" on Debian 12, "Orca version 48.1, AT-SPI2 version: 2.56.2" on 13."""
    out = subprocess.run(['orca', '--version'], capture_output=True, text=True, errors='replace').stdout
    found = re.search(r'[0-9]+(\.[0-9]+)+', out)
    return found.group(0) if found else ''


def read_text(path):
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            return f.read()
    except OSError:
        return ''


def stop_here(signum, frame):
    sys.exit(3)


def main(argv):
    sys.stdout.reconfigure(line_buffering=True)
    args = parse(argv)
    missing = missing_packages()
    if missing:
        print('orca-trial: missing: %s' % ' '.join(missing), file=sys.stderr)
        print('  bash scripts/deps --screen-reader installs them', file=sys.stderr)
        return 2

    work = session.make_work()
    xvfb = None
    signal.signal(signal.SIGINT, stop_here)
    signal.signal(signal.SIGTERM, stop_here)
    try:
        session.write_speech_settings(work)
        try:
            locpath = session.locale_path(work, args.orca_lang)
        except RuntimeError as e:
            print('orca-trial: %s' % e, file=sys.stderr)
            return 2

        started = time.time()
        if args.display:
            candidates = [args.display.lstrip(':')]
        else:
            candidates = session.free_displays(session.DISPLAYS)
        display, xvfb = session.start_xvfb(work, candidates)
        if display is None:
            print('orca-trial: no free display among: %s; use --display'
                  % (' '.join(candidates) or '(none free)'), file=sys.stderr)
            print('\n'.join(read_text(os.path.join(work, 'xvfb.log')).splitlines()[-3:]), file=sys.stderr)
            return 3

        status = session.run(work, display, locpath, args.orca_lang, args.program, args.rounds, args.keys)

        log = os.path.join(work, 'orca.log')
        t0 = read_text(os.path.join(work, 't0')).strip()
        if not read_text(log) or not t0:
            print('orca-trial: the run failed (status %d)' % status, file=sys.stderr)
            failure = read_text(os.path.join(work, 'session.log')) + read_text(os.path.join(work, 'drive.err'))
            print('\n'.join(failure.splitlines()[-20:]), file=sys.stderr)
            return 3

        t0 = float(t0)
        print('Orca %s reading %s' % (orca_version(), args.program))
        print('display %s, Orca locale %s, t = 0 when the program was started (%s)'
              % (display, args.orca_lang, time.strftime('%H:%M:%S', time.localtime(t0))))
        print()
        steps = read_text(os.path.join(work, 'steps.tsv')).splitlines()
        sys.stdout.write(transcript.render(orca_log.read(log), steps, t0))
        print('  run took %.0f s' % (time.time() - started))
        if status != 0:
            print('orca-trial: the driver stopped early (status %d):' % status, file=sys.stderr)
            sys.stderr.write(read_text(os.path.join(work, 'drive.err')))
            return 3
        return 0
    finally:
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        session.end_processes(work, xvfb)
        if args.keep:
            session.keep_files(work, args.keep)
        shutil.rmtree(work, ignore_errors=True)

"""screen-reader-check: plays PROGRAM by keys with the real Orca, in
Russian, and fails when a blind player would miss something (the rules:
verdict.py). Each trial is scripts/orca-trial, about 100 s.

usage: scripts/screen-reader-check [--runs N] [PROGRAM]

PROGRAM defaults to build/app/veltiro; --runs plays N trials in a row
(default 1), each of which must pass. A trial that cannot run at all (Orca
or the display failing to start) says nothing about the game: it is tried
once more. Exit status: 0 everything heard in every trial, 1 something was
not, else the failed trial's status (2 usage or missing packages, 3 the run
failed).
"""
import argparse
import os
import subprocess
import sys
import tempfile

from screen_reader import session, verdict


def trial(program, transcript):
    """One trial, its output and errors in the file transcript; its status."""
    with open(transcript, 'w') as out:
        status = subprocess.run(session.module_command('screen_reader.trial', program),
                                stdout=out, stderr=subprocess.STDOUT).returncode
    return 128 - status if status < 0 else status


def show(transcript):
    with open(transcript, encoding='utf-8', errors='replace') as f:
        sys.stdout.write(f.read())


def main(argv):
    sys.stdout.reconfigure(line_buffering=True)
    parser = argparse.ArgumentParser(prog='scripts/screen-reader-check',
                                     description=__doc__.split('\n\n')[0])
    parser.add_argument('--runs', type=int, default=1, metavar='N', help='trials in a row (default 1)')
    parser.add_argument('program', nargs='?', default='build/app/veltiro', metavar='PROGRAM')
    args = parser.parse_args(argv)
    if not (os.path.isfile(args.program) and os.access(args.program, os.X_OK)):
        print('screen-reader-check: no program %s; build it first' % args.program, file=sys.stderr)
        return 2

    fd, transcript = tempfile.mkstemp(prefix='screen-reader-check.', dir='/tmp')
    os.close(fd)
    try:
        failed = False
        for run in range(1, args.runs + 1):
            print('== screen reader trial %d of %d: %s' % (run, args.runs, args.program))
            status = trial(args.program, transcript)
            if status == 3:
                show(transcript)
                print('== the trial could not run (status 3); once more')
                status = trial(args.program, transcript)
            show(transcript)
            if status != 0:
                print('screen-reader-check: the trial failed (status %d)' % status, file=sys.stderr)
                return status
            print('== verdict')
            if verdict.report(transcript) != 0:
                failed = True
        if not failed:
            print('screen-reader-check: everything was heard, in %d of %d trials' % (args.runs, args.runs))
        return 1 if failed else 0
    finally:
        os.unlink(transcript)

"""Runs the installed Orca (/usr/bin/orca) unchanged, except:
 - the debug log goes to the file named first, line-buffered, so it can be
   read while Orca runs;
 - Orca neither renames its process to "orca" nor refuses to start because
   another user session on the machine runs an "orca" process
   (pgrep -u UID -x orca).

usage: /usr/bin/python3 -P orca_launcher.py LOG [ORCA OPTIONS...]

Run as a file, with -P, so that nothing beside it shadows a module Orca
imports; it imports nothing of this package.
"""
import sys

from orca import debug

ORCA = '/usr/bin/orca'

path = sys.argv[1]
with open(ORCA, encoding='utf-8') as f:
    src = f.read()
g = {'__name__': 'orca_trial', '__file__': ORCA}
exec(compile(src, ORCA, 'exec'), g)
g['otherOrcas'] = lambda: []
g['setProcessName'] = lambda name: False
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(path, 'w', buffering=1, encoding='utf-8')
sys.argv = ['orca'] + sys.argv[2:]
sys.exit(g['main']())

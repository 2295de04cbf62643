#!/usr/bin/env python3
"""Writes a preferences file for the collections screenshots: a returning player whose rooms are
all at LEVEL, with HAVE items (default 5) of ROOM collected but not FOUND.

Usage: tools/art/collections_prefs.py PREFS_DIR ROOM FOUND LEVEL [HAVE]
Then: build/app/rescue-hospital --headless --prefs-dir PREFS_DIR --seed 5 --script tests/scripts/collections_find.txt
(with --seed 5 the first item drawn is the helipad's "headset")."""
import json
import os
import sys
items=json.load(open('data/config/items.json'))
rooms=[r['id'] for r in json.load(open('data/config/rooms.json'))]
room, found, level = sys.argv[2], sys.argv[3], int(sys.argv[4])
have = int(sys.argv[5]) if len(sys.argv) > 5 else 5
cols=[]
for r in rooms:
    ids=[i['id'] for i in items if i['roomId']==r]
    got=[i for i in ids if i!=found][:have] if r==room else []
    cols.append({"id":r,"upgradeLevel":level,"collectedItems":got})
u={"formatVersion":1,"language":"en","uniform":1,"sessions":1,"gameStarts":1,"musicActive":True,"sfxActive":True,"collections":cols,"progressMarker":["prhmvst","dmp01"]}
os.makedirs(sys.argv[1], exist_ok=True)
json.dump({"BRX_user_state":json.dumps(u,separators=(',',':'))}, open(os.path.join(sys.argv[1],'preferences.json'),'w'))

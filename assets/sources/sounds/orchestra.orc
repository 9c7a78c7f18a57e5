; The players of Periapsis. Every instrument takes the same fields:
;   p4 key (60 is middle C)   p5 force, 0 to 1   p6 level in dB   p7 pan   p8 send to the hall
;   p9 force at the note's end, for the instruments that can swell

sr = 44100
ksmps = 16
nchnls = 2
0dbfs = 1
seed 1961

gaDryL init 0
gaDryR init 0
gaSendL init 0
gaSendR init 0
giCosine ftgen 0, 0, 16384, 11, 1

opcode Seat, 0, aaii
    aL, aR, iDb, iSend xin
    aL *= ampdb(iDb)
    aR *= ampdb(iDb)
    gaDryL += aL
    gaDryR += aR
    gaSendL += aL * iSend
    gaSendR += aR * iSend
endop

; A sine that is struck and loses 60 dB in iRing seconds.
opcode Ring, a, iiio
    iAmp, iHz, iRing, iPhase xin
    aLevel expon 1, iRing, 0.001
    xout poscil:a(aLevel * iAmp, iHz, -1, iPhase)
endop

; Overtone iN of a piano note and all those above it. Stiff wire stretches the overtones, and two
; strings a hair apart give the quick first decay and the slowly beating aftersound.
opcode Wire, aa, iiii
    iHz, iFelt, iRing, iN xin
    iStiff = 0.00016 * (1 + (iHz / 330) ^ 1.5)
    iPartial = iHz * iN * sqrt(1 + iStiff * (iN * iN - 1))
    iHammer = 0.25 + 0.75 * abs(sin($M_PI * iN / 8.3))
    iBoard = iPartial ^ 2 / (iPartial ^ 2 + 95 ^ 2)
    iAmp = iHammer * iBoard / iN ^ 1.15 / (1 + (iPartial / iFelt) ^ 2.4)
    iLife = iRing / (1 + 0.1 * (iN - 1) + (iPartial / 2200) ^ 2)
    iPhase random 0, 1
    aFirst Ring iAmp * 0.56, iPartial, iLife * 0.25, iPhase
    aAfter Ring iAmp * 0.32, iPartial * cent(random:i(0.2, 0.7)), iLife, iPhase
    aBeat Ring iAmp * 0.12, iPartial * cent(-random:i(0.6, 1.6)), iLife * 0.8, iPhase
    iSide random -0.3, 0.3
    aL = (aFirst + aAfter) * (1 + iSide) + aBeat * 0.5
    aR = (aFirst + aAfter) * (1 - iSide) + aBeat * 1.5
    if iN < 20 && iPartial < 6000 then
        aUpperL, aUpperR Wire iHz, iFelt, iRing, iN + 1
        aL += aUpperL
        aR += aUpperR
    endif
    xout aL, aR
endop

; One bowed player, never quite steady. Each overtone is kShine times the one below it.
opcode Bow, a, ikk
    iHz, kShine, kVibrato xin
    kDrift randi 4, random:i(0.4, 0.9), random:i(0.01, 0.99)
    kWaver randi 0.18, random:i(0.8, 2), random:i(0.01, 0.99)
    kShake poscil kVibrato, random:i(4.5, 5.6) * (1 + kWaver * 0.4), -1, random:i(0, 1)
    iOvertones = min(int(7000 / iHz), 36)
    aTone gbuzz 1, iHz * cent(kDrift + kShake), iOvertones, 1, kShine, giCosine, random:i(0, 1)
    ; The pulse is scaled to its peak; this brings it back to an even loudness.
    xout aTone * (1 + kWaver) * sqrt((1 + kShine) / (1 - kShine))
endop

; An upright with felt between the hammers and the strings.
instr Piano
    iHz = cpsmidinn(p4)
    iRing = 17 * (130 / iHz) ^ 0.42
    aL, aR Wire iHz, 520 + 1700 * p5 * p5 + iHz * 0.9, iRing, 1
    aKnock = butterlp:a(rand:a(1, random:i(0.01, 0.99)), 520) * expon:a(0.22, 0.09, 0.0002)
    aDamper transegr 0, 0.006, 0, 1, 0.7, -5, 0
    aDamper *= p5 ^ 1.5
    iPan limit p7 + (p4 - 62) / 170, 0, 1
    Seat (aL + aKnock) * aDamper * sqrt(1 - iPan), (aR + aKnock) * aDamper * sqrt(iPan), p6, p8
endin

; A muted section of five. Short notes are bowed faster than long ones.
instr Strings
    iHz = cpsmidinn(p4)
    iRise = min(p3 * 0.4, 1.4)
    kForce linseg p5, p3, p9
    aBow transegr 0, iRise, -1, 1, iRise * 1.3, -3, 0
    kShine = (0.5 + 0.26 * kForce * k(aBow)) * (260 / iHz) ^ 0.1
    aFirst Bow iHz * cent(-7), kShine, 6
    aSecond Bow iHz * cent(4), kShine, 8
    aThird Bow iHz, kShine, 4
    aFourth Bow iHz * cent(-3), kShine, 8
    aFifth Bow iHz * cent(6), kShine, 6
    aBow *= 0.25 * kForce ^ 1.5
    aL = butterlp:a(aFirst + aSecond * 0.7 + aThird, 3200) * aBow
    aR = butterlp:a(aFifth + aFourth * 0.7 + aThird, 3200) * aBow
    Seat aL * sqrt(1 - p7), aR * sqrt(p7), p6, p8
endin

; The singing voice: it leans into each note and lets the vibrato come late.
instr Viola
    iHz = cpsmidinn(p4)
    aBow transegr 0, 0.24, -1.5, 1, 0.4, -4, 0
    kLean linseg 0.8, p3 * 0.4, 1, p3 * 0.6, (p3 > 1.5 ? 0.55 : 0.85)
    kVibrato linseg 1, 0.25, 2, 0.7, 11
    aTone Bow iHz, 0.36 + 0.36 * p5 * kLean, kVibrato
    aTone += butterbp:a(rand:a(0.1, random:i(0.01, 0.99)), iHz * 3, iHz * 2)
    aTone pareq aTone, 1150, ampdb(3), 1.5
    aL, aR pan2 butterlp:a(aTone, 3000) * aBow * a(kLean) * 0.4 * p5 ^ 1.5, p7
    Seat aL, aR, p6, p8
endin

; A glass bell under a soft mallet. It rings out whatever length is written.
instr Glass
    iHz = cpsmidinn(p4)
    p3 = 5.5 * (600 / iHz) ^ 0.4
    aTone = Ring(0.7, iHz, p3) + Ring(0.22, iHz + 1.3, p3) + Ring(0.13, iHz * 2.003, p3 * 0.5)
    aTone += Ring(0.12 * p5, iHz * 4.01, p3 * 0.16) + Ring(0.04 * p5, iHz * 6.27, p3 * 0.05)
    aTone *= linseg:a(0, 0.004, 1, p3 - 0.204, 1, 0.2, 0) * 0.5 * p5 ^ 1.5
    aL, aR pan2 butterlp:a(aTone, 5000), p7 + random:i(-0.15, 0.15)
    Seat aL, aR, p6, p8
endin

; Round and low, with enough overtones to be heard on a small speaker.
instr Bass
    iHz = cpsmidinn(p4)
    aTone = poscil:a(1, iHz) + poscil:a(0.36, iHz * 2) + poscil:a(0.14, iHz * 3)
    aTone *= transegr:a(0, 0.2, -2, 1, 6, -1.5, 0.4, 0.45, -4, 0) * 0.25 * p5 ^ 1.5
    Seat aTone, aTone, p6, p8
endin

; A damped string for the pulse.
instr Pluck
    iHz = cpsmidinn(p4)
    p3 = 0.6
    kShine expseg 0.55 + 0.27 * min(p5, 1.1), 0.25, 0.35, 1, 0.2
    aTone Bow iHz, kShine, 0
    aTone phaser1 aTone, 700, 6, 0 ; Smears the pulse, as a wooden body does.
    aTone *= linseg:a(0, 0.004, 1, 0.5, 1, 0.096, 0) * expon:a(0.5, 0.6, 0.003) * p5 ^ 1.5
    aL, aR pan2 butterlp:a(aTone, 3600), p7
    Seat aL, aR, p6, p8
endin

; A deep drum: a heartbeat when short, a roll of thunder when long.
instr Drum
    iHz = cpsmidinn(p4)
    p3 = max(p3, 0.55)
    aBend expseg 1.8, 0.05, 1, 1, 1
    aTone = poscil:a(expon:a(1, p3, 0.001), iHz * aBend)
    aTone += Ring(0.35, iHz * 3, p3 * 0.4) + Ring(0.2, iHz * 4.96, p3 * 0.25)
    aTone += butterlp:a(rand:a(1.2, random:i(0.01, 0.99)), 900) * expon:a(1, 0.12, 0.001)
    aTone *= linseg:a(0, 0.004, 1, p3 - 0.054, 1, 0.05, 0) * 0.4 * p5 ^ 1.5
    Seat aTone, aTone, p6, p8
endin

; One distant wave, which crests around the written pitch.
instr Sea
    kWave transeg 0, p3 * 0.25, 0, 0.55, p3 * 0.2, -2, 0.85, p3 * 0.55, 1, 0
    kEdge = cpsmidinn(p4) * (0.4 + kWave)
    aL = butterhp:a(butterlp:a(rand:a(1, random:i(0.01, 0.99), 1), kEdge), 220)
    aR = butterhp:a(butterlp:a(rand:a(1, random:i(0.01, 0.99), 1), kEdge), 220)
    Seat aL * a(kWave) * p5, aR * a(kWave) * p5, p6, p8
endin

; A small wooden bar, for the two clicks. It rings for as long as is written.
instr Tap
    iHz = cpsmidinn(p4)
    aTone = Ring(1, iHz, p3) + Ring(0.22, iHz * 2.76, p3 * 0.35) + Ring(0.05, iHz * 5.4, p3 * 0.15)
    aTone *= linseg:a(0, 0.002, 1, p3 - 0.012, 1, 0.01, 0) * 0.5 * p5 ^ 1.5
    Seat aTone, aTone, p6, p8
endin

; The hall and the way out. p4 gain in dB, p5 how long it rings, p6 seconds of closing fade.
instr Hall
    denorm gaSendL, gaSendR
    aL = delay:a(butterhp:a(gaSendL, 190), 0.023)
    aR = delay:a(butterhp:a(gaSendR, 190), 0.031)
    aL = alpass:a(alpass:a(aL, 0.12, 0.0071), 0.25, 0.0173)
    aR = alpass:a(alpass:a(aR, 0.12, 0.0083), 0.25, 0.0151)
    aL, aR reverbsc aL, aR, p5, 5500, sr, 0.6
    aFade linseg 1, p3 - p6, 1, p6 * 0.95, 0
    aFade = aFade * aFade * ampdb(p4)
    outs butterhp:a(gaDryL + aL, 32) * aFade, butterhp:a(gaDryR + aR, 32) * aFade
    clear gaDryL, gaDryR, gaSendL, gaSendR
endin

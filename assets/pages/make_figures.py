#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the SVG figures of the help pages (the curves are sampled here, so that they are
exact solutions of the equations the pages explain). Run it from anywhere after editing;
the SVG files it writes are plain text and may also be edited by hand."""
import math
import os
OUT=os.path.dirname(os.path.abspath(__file__))+'/'
SANS='DejaVu Sans, sans-serif'
SERIF='DejaVu Serif, serif'
BLUE='#2858b8'; RED='#c82828'

# A figure that carries words or decimal numbers is drawn once more for each language into
# the language's folder, beside its translated pages; the others are shared by all pages.
LANGUAGES={
    '':{'decimal':'.','percent':'%',
        'box':'Rectangular box with infinite walls',
        'nodal':'state (2, 1): its nodal line dashed',
        'beat':'The density of states 1 and 2 at t = 0 and t = T/2, and P(x &lt; L/2) over one period'},
    'pt_BR':{'decimal':',','percent':'%',
        'box':'Caixa retangular com paredes infinitas',
        'nodal':'estado (2, 1): linha nodal tracejada',
        'beat':'A densidade dos estados 1 e 2 em t = 0 e t = T/2, e P(x &lt; L/2) ao longo de um período'},
    'es':{'decimal':',','percent':' %',
        'box':'Caja rectangular con paredes infinitas',
        'nodal':'estado (2, 1): línea nodal a trazos',
        'beat':'La densidad de los estados 1 y 2 en t = 0 y t = T/2, y P(x &lt; L/2) a lo largo de un período'},
    'de':{'decimal':',','percent':' %',
        'box':'Rechteckiger Kasten mit unendlich hohen Wänden',
        'nodal':'Zustand (2, 1): Knotenlinie gestrichelt',
        'beat':'Die Dichte der Zustände 1 und 2 bei t = 0 und t = T/2 und P(x &lt; L/2) über eine Periode'},
}

def out(language,name):
    folder=OUT+language+'/' if language else OUT
    os.makedirs(folder,exist_ok=True)
    return folder+name

def percent(language,value,digits):
    words=LANGUAGES[language]
    return f'{value:.{digits}f}'.replace('.',words['decimal'])+words['percent']

def poly(pts):
    return ' '.join(f'{x:.1f},{y:.1f}' for x,y in pts)

def head(w,h,title):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <title>{title}</title>\n'
            f'  <rect width="{w}" height="{h}" fill="#ffffff"/>\n')

def text(x,y,s,size=15,anchor='middle',serif=False,fill='#000',weight=None):
    fam=SERIF if serif else SANS
    st=' font-style="italic"' if serif else ''
    wt=f' font-weight="{weight}"' if weight else ''
    return f'  <text x="{x:.1f}" y="{y:.1f}" font-family="{fam}" font-size="{size}"{st}{wt} text-anchor="{anchor}" fill="{fill}">{s}</text>\n'

def var(s):
    return f'<tspan font-family="{SERIF}" font-style="italic">{s}</tspan>'

def sub(x,y,base,index,size=15,fill='#000',serif=True,basew=None):
    # a symbol with a lowered, smaller index; basew is the rendered width of the symbol
    bw=basew if basew is not None else 0.62*size*len(base)
    return (text(x,y,base,size,'start',serif,fill)+text(x+bw,y+size*0.3,index,round(size*0.72),'start',serif,fill))

def hatch(x,y,w,h):
    s=f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#e4e6f2"/>\n'
    step=9
    segs=[]
    # diagonal lines from lower left to upper right, clipped to the rectangle
    for c in range(-int(h), int(w)+1, step):
        # line: u from 0..: points (x+c+t, y+h-t)
        t0=max(0,-c); t1=min(h, w-c)
        if t1<=t0: continue
        segs.append(f'M{x+c+t0:.1f},{y+h-t0:.1f} L{x+c+t1:.1f},{y+h-t1:.1f}')
    s+=f'  <path d="{" ".join(segs)}" stroke="#9aa0c0" stroke-width="1" fill="none"/>\n'
    return s

def axis(x1,y,x2,width=1.5):
    return (f'  <line x1="{x1}" y1="{y}" x2="{x2-2}" y2="{y}" stroke="#000" stroke-width="{width}"/>\n'
            f'  <polygon points="{x2},{y} {x2-10},{y-4} {x2-10},{y+4}" fill="#000"/>\n')

def line(x1,y1,x2,y2,width=1,color='#000',dash=None):
    d=f' stroke-dasharray="{dash}"' if dash else ''
    return f'  <line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{color}" stroke-width="{width}"{d}/>\n'

def curve(pts,color,width=2):
    return f'  <polyline points="{poly(pts)}" fill="none" stroke="{color}" stroke-width="{width}"/>\n'

# --- infinite walls: the well -------------------------------------------------
def well():
    w,h=360,230
    s=head(w,h,'Box with two infinite walls')
    x0,x1=90,270; floor=190; top=30
    s+=hatch(30,top,x0-30,floor-top)
    s+=hatch(x1,top,330-x1,floor-top)
    s+=axis(20,floor,350)
    s+=line(x0,floor,x0,top,3); s+=line(x1,floor,x1,top,3)
    s+=text(60,22,var('V')+' = ∞')
    s+=text(300,22,var('V')+' = ∞')
    s+=text(180,178,var('V')+' = 0')
    s+=text(x0,212,'0'); s+=text(x1,212,'L',16,serif=True); s+=text(345,212,'x',16,serif=True)
    e1=120; amp=38
    s+=line(x0,e1,x1,e1,1,BLUE,'5,4')
    s+=curve([(x0+(x1-x0)*i/60, e1-amp*math.sin(math.pi*i/60)) for i in range(61)],BLUE)
    s+=sub(x1-36,e1+18,'E','1',15,BLUE,basew=10)
    s+=sub(150,e1-amp-8,'ψ','1',16,BLUE,basew=11)
    s+='</svg>\n'
    open(OUT+'infinite_walls_well.svg','w').write(s)

# --- infinite walls: the first three states --------------------------------------
def states():
    w,h=600,270
    s=head(w,h,'The first three states of the box with infinite walls')
    def panel(ox, f, color):
        nonlocal s
        x0,x1=ox+30,ox+230; bottom=245; top=40
        s+=line(x0,bottom,x0,top,2.5); s+=line(x1,bottom,x1,top,2.5); s+=line(x0,bottom,x1,bottom,1.5)
        s+=text(x0,264,'0',14); s+=text(x1,264,'L',15,serif=True)
        for n in (1,2,3):
            base=bottom-21*n*n
            s+=line(x0,base,x1,base,1,'#888','5,4')
            s+=curve([(x0+(x1-x0)*i/120, base-f(n,i/120)) for i in range(121)],color)
            s+=text(x1+8,base+5,var('n')+f' = {n}',14,anchor='start')
        return (x0+x1)/2
    c=panel(10,lambda n,t: 27*math.sin(n*math.pi*t),BLUE)
    s+=sub(c-30,20,'ψ','n',17,basew=12)+text(c-6,20,'(x)',17,'start',True)
    c=panel(320,lambda n,t: 31*math.sin(n*math.pi*t)**2,RED)
    s+=sub(c-34,20,'|ψ','n',17,basew=17)+text(c-8,20,'(x)|²',17,'start',True)
    s+='</svg>\n'
    open(OUT+'infinite_walls_states.svg','w').write(s)

# shape of a bound state of the step: k L between pi/2 and pi, tan(kL) = -k/kappa
KL=2.3

# --- finite wall: the potential --------------------------------------------------
def step():
    w,h=460,260
    s=head(w,h,'Box with one infinite wall and one step')
    x0,xL=80,260; floor=220; top=30; U=100
    s+=hatch(20,top,x0-20,floor-top)
    s+=f'  <rect x="{xL}" y="{U}" width="{440-xL}" height="{floor-U}" fill="#f2e4cc"/>\n'
    s+=axis(10,floor,452)
    s+=line(x0,floor,x0,top,3)
    s+=f'  <polyline points="{xL},{floor} {xL},{U} 440,{U}" fill="none" stroke="#000" stroke-width="3"/>\n'
    s+=line(x0,U,xL,U,1,'#000','3,3')
    s+=text(x0,242,'0'); s+=text(xL,242,'L',16,serif=True); s+=text(445,242,'x',16,serif=True)
    s+=text(50,22,'I',16,weight='bold'); s+=text(170,22,'II',16,weight='bold'); s+=text(350,22,'III',16,weight='bold')
    s+=text(50,130,var('V')+' = ∞',14)
    s+=text(170,208,var('V')+' = 0',14)
    s+=text(380,88,var('V')+' = '+var('U'),14)
    # at a root sin^2(kL) = E/U, so the drawn state's energy sits that far up the step
    E=floor-(floor-U)*math.sin(KL)**2; k=KL/(xL-x0); kappa=-k/math.tan(KL); amp=36
    s+=line(x0,E,440,E,1,BLUE,'5,4')
    pts=[]
    for i in range(181):
        x=x0+(440-x0)*i/180
        v=math.sin(k*(x-x0)) if x<=xL else math.sin(KL)*math.exp(-kappa*(x-xL))
        pts.append((x,E-amp*v))
    s+=curve(pts,BLUE)
    s+=text(432,E+18,var('E')+' &lt; '+var('U'),14,anchor='end',fill=BLUE)
    s+=text(118,E-amp-6,'ψ(x)',15,serif=True,fill=BLUE)
    s+='</svg>\n'
    open(OUT+'finite_wall_potential.svg','w').write(s)

# --- finite wall: density and tunnelling probability ------------------------------
def density():
    w,h=460,220
    s=head(w,h,'Density of a bound state and its tail beyond the step')
    x0,xL,x1=80,260,440; base=185
    k=KL/(xL-x0); kappa=-k/math.tan(KL); amp=140
    def f(x):
        return math.sin(k*(x-x0))**2 if x<=xL else math.sin(KL)**2*math.exp(-2*kappa*(x-xL))
    tail=[(xL,base)]+[(xL+(x1-xL)*i/90, base-amp*f(xL+(x1-xL)*i/90)) for i in range(91)]+[(x1,base)]
    s+=f'  <polygon points="{poly(tail)}" fill="#f6bcbc" stroke="none"/>\n'
    s+=axis(10,base,452)
    s+=line(x0,base,x0,20,3)
    s+=line(xL,base,xL,20,1,'#000','4,3')
    s+=curve([(x0+(x1-x0)*i/240, base-amp*f(x0+(x1-x0)*i/240)) for i in range(241)],RED)
    s+=text(x0,207,'0'); s+=text(xL,207,'L',16,serif=True); s+=text(445,207,'x',16,serif=True)
    s+=text(120,30,'|ψ(x)|²',16,serif=True,fill=RED)
    s+=text(330,112,var('P')+'('+var('x')+' &gt; '+var('L')+')',15,anchor='start')
    s+=line(334,120,296,162)
    s+='</svg>\n'
    open(OUT+'finite_wall_density.svg','w').write(s)

# --- two-dimensional box -----------------------------------------------------------
def box2d(language=''):
    words=LANGUAGES[language]
    w,h=260,240
    s=head(w,h,words['box'])
    ox,oy=52,190; Lx,Ly=160,130
    s+=hatch(ox-22,oy-Ly-22,Lx+44,Ly+44)
    s+=f'  <rect x="{ox}" y="{oy-Ly}" width="{Lx}" height="{Ly}" fill="#ffffff" stroke="#000" stroke-width="3"/>\n'
    s+=line(ox+Lx/2,oy-Ly,ox+Lx/2,oy,1.5,BLUE,'5,4')
    s+=text(ox+Lx/4,oy-Ly/2+14,'+',26,fill=BLUE)
    s+=text(ox+3*Lx/4,oy-Ly/2+14,'−',26,fill=BLUE)
    s+=text(ox+Lx/4,oy-Ly+22,var('V')+' = 0',13)
    s+=text(ox+Lx/2,oy-Ly-7,var('V')+' = ∞',13)
    s+=axis(ox,oy,ox+Lx+45)
    s+=line(ox,oy,ox,oy-Ly-38,1.5)
    s+=f'  <polygon points="{ox},{oy-Ly-45} {ox-4},{oy-Ly-35} {ox+4},{oy-Ly-35}" fill="#000"/>\n'
    s+=text(ox-10,oy+17,'0',14)
    s+=sub(ox+Lx-6,oy+19,'L','x',15,basew=9)
    s+=sub(ox-30,oy-Ly+6,'L','y',15,basew=9)
    s+=text(ox+Lx+40,oy+19,'x',15,serif=True)
    s+=text(ox-12,oy-Ly-32,'y',15,serif=True)
    s+=text(ox+Lx/2,oy+42,words['nodal'],12,fill=BLUE)
    s+='</svg>\n'
    open(out(language,'two_dim_box.svg'),'w').write(s)

well(); states(); step(); density()
for language in LANGUAGES: box2d(language)

# --- finite wall: graphical solution of the bound-state condition ---------------------
def graphical():
    w,h=560,200
    s=head(w,h,'Graphical solution of tan(kL) = -k/kappa')
    q0=8.6  # L*sqrt(2mU): three levels
    ox,oy=40,95; sx=(w-80)/q0; sy=18  # px per unit of kL, px per unit of y
    X=lambda q: ox+q*sx
    Y=lambda v: oy-v*sy
    s+=axis(ox-10,oy,w-14)
    s+=line(ox,h-8,ox,8,1.2)
    for j,lab in ((1,'π/2'),(2,'π'),(3,'3π/2'),(4,'2π'),(5,'5π/2')):
        q=j*math.pi/2
        s+=line(X(q),oy-4,X(q),oy+4,1.2)
        s+=text(X(q),oy+17,lab,12,serif=True)
        if j%2: s+=line(X(q),10,X(q),h-10,0.8,'#b0b0b0','3,3')
    s+=line(X(q0),10,X(q0),h-10,1,'#000','2,3')
    s+=text(X(q0)-4,20,var('L')+'√(2'+var('mU')+')',12,anchor='end')
    # tan branches, clipped to |y| <= 5
    for b in range(4):
        lo=b*math.pi-math.pi/2; hi=b*math.pi+math.pi/2
        pts=[]
        for i in range(201):
            q=lo+(hi-lo)*i/200
            if q<0 or q>q0: continue
            v=math.tan(q)
            if abs(v)>5: continue
            pts.append((X(q),Y(v)))
        if len(pts)>1: s+=curve(pts,BLUE,1.8)
    pts=[]
    for i in range(400):
        q=q0*i/400
        v=-q/math.sqrt(q0*q0-q*q)
        if v<-5: break
        pts.append((X(q),Y(v)))
    s+=curve(pts,RED,1.8)
    # the roots, marked
    f=lambda q: math.tan(q)+q/math.sqrt(q0*q0-q*q)
    for j in range(3):
        a=math.pi/2+j*math.pi+1e-9; b=min(math.pi+j*math.pi, q0-1e-9)
        for _ in range(80):
            m=(a+b)/2
            if f(a)*f(m)<=0: b=m
            else: a=m
        q=(a+b)/2
        s+=f'  <circle cx="{X(q):.1f}" cy="{Y(math.tan(q)):.1f}" r="4" fill="#000"/>\n'
    s+=text(X(0.25),Y(3.6),'tan('+var('kL')+')',13,anchor='start',fill=BLUE)
    s+=text(X(0.3),Y(-1.7),'−'+var('k')+' / '+var('κ'),13,anchor='start',fill=RED)
    s+=text(X(0.15),Y(0)-6,'0',12,anchor='start')
    s+=text(w-16,oy-8,var('kL'),13,anchor='end')
    s+='</svg>\n'
    open(OUT+'finite_wall_condition.svg','w').write(s)

graphical()

# --- superposition: two states of the infinite walls beating --------------------------
def superposition(language=''):
    w,h=600,250
    s=head(w,h,LANGUAGES[language]['beat'])
    # left: |Psi(x, t)|^2 = sin^2(pi x) + sin^2(2 pi x) + 2 sin(pi x) sin(2 pi x) cos(dE t), L = 1
    x0,x1=40,260; base=210; amp=36
    def rho(u,c):
        a=math.sqrt(2)*math.sin(math.pi*u); b=math.sqrt(2)*math.sin(2*math.pi*u)
        return 0.5*a*a+0.5*b*b+a*b*c
    left=[(x0,base)]+[(x0+(x1-x0)*i/120, base-amp*rho(i/120,1)) for i in range(61)]+[((x0+x1)/2,base)]
    s+=f'  <polygon points="{poly(left)}" fill="#f6bcbc" stroke="none"/>\n'
    s+=line(x0,base,x0,30,2.5); s+=line(x1,base,x1,30,2.5); s+=line(x0,base,x1,base,1.5)
    s+=line((x0+x1)/2,base,(x0+x1)/2,40,1,'#000','4,3')
    s+=curve([(x0+(x1-x0)*i/120, base-amp*rho(i/120,1)) for i in range(121)],RED)
    s+=curve([(x0+(x1-x0)*i/120, base-amp*rho(i/120,-1)) for i in range(121)],BLUE)
    s+=text(x0,230,'0',14); s+=text((x0+x1)/2,230,'L/2',14,serif=True); s+=text(x1,230,'L',15,serif=True)
    s+=text(x0+14,34,var('t')+' = 0',14,anchor='start',fill=RED)
    s+=text(x1-14,34,var('t')+' = '+var('T')+'/2',14,anchor='end',fill=BLUE)
    s+=text((x0+x1)/2,18,'|Ψ('+var('x')+', '+var('t')+')|²',16,serif=True)
    # right: P(x < L/2, t) = 1/2 + (4 / 3 pi) cos(2 pi t / T) over one period
    ox,oy,pw,ph=350,210,220,170
    s+=axis(ox,oy,ox+pw+20)
    s+=line(ox,oy,ox,oy-ph-10,1.5)
    for p,label in ((0.5,percent(language,50,0)),(1,percent(language,100,0))):
        s+=line(ox,oy-ph*p,ox+pw,oy-ph*p,1,'#888','5,4')
        s+=text(ox-6,oy-ph*p+5,label,12,anchor='end')
    P=lambda u: 0.5+4/(3*math.pi)*math.cos(2*math.pi*u)
    s+=curve([(ox+pw*i/120, oy-ph*P(i/120)) for i in range(121)],RED)
    s+=f'  <circle cx="{ox:.1f}" cy="{oy-ph*P(0):.1f}" r="4" fill="{RED}"/>\n'
    s+=f'  <circle cx="{ox+pw/2:.1f}" cy="{oy-ph*P(0.5):.1f}" r="4" fill="{BLUE}"/>\n'
    s+=text(ox+46,oy-ph*P(0)+14,percent(language,100*P(0),2),12,anchor='start',fill=RED)
    s+=text(ox+pw/2,oy-ph*P(0.5)-10,percent(language,100*P(0.5),2),12,fill=BLUE)
    s+=text(ox,230,'0',14); s+=text(ox+pw/2,230,var('T')+'/2',14); s+=text(ox+pw,230,var('T'),14)
    s+=text(ox+pw+24,oy+5,var('t'),15,anchor='start')
    s+=text(ox+pw/2,18,var('P')+'('+var('x')+' &lt; '+var('L')+'/2, '+var('t')+')',16)
    s+='</svg>\n'
    open(out(language,'superposition_beat.svg'),'w').write(s)

for language in LANGUAGES: superposition(language)

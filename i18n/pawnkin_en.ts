<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
  <context>
    <name>pawnkin</name>
    <message>
      <location filename="../src/app/board_panels.cpp" line="129"/>
      <source>摆放棋子</source>
      <translation>Set up pieces</translation>
    </message>
    <message>
      <location filename="../src/app/board_panels.cpp" line="132"/>
      <source>白</source>
      <translation>White</translation>
    </message>
    <message>
      <location filename="../src/app/board_panels.cpp" line="133"/>
      <source>黑</source>
      <translation>Black</translation>
    </message>
    <message>
      <location filename="../src/app/board_panels.cpp" line="134"/>
      <source>王</source>
      <translation>King</translation>
    </message>
    <message>
      <location filename="../src/app/board_panels.cpp" line="134"/>
      <source>后</source>
      <translation>Queen</translation>
    </message>
    <message>
      <location filename="../src/app/board_panels.cpp" line="134"/>
      <source>车</source>
      <translation>Rook</translation>
    </message>
    <message>
      <location filename="../src/app/board_panels.cpp" line="134"/>
      <source>马</source>
      <translation>Knight</translation>
    </message>
    <message>
      <location filename="../src/app/board_panels.cpp" line="134"/>
      <source>象</source>
      <translation>Bishop</translation>
    </message>
    <message>
      <location filename="../src/app/board_panels.cpp" line="134"/>
      <source>兵</source>
      <translation>Pawn</translation>
    </message>
    <message>
      <location filename="../src/app/form_pcl.cpp" line="73"/>
      <source>文件夹</source>
      <translation>Folder</translation>
    </message>
    <message>
      <location filename="../src/app/form_pcl.cpp" line="97"/>
      <source>正在处理</source>
      <translation>Working on</translation>
    </message>
    <message>
      <location filename="../src/app/form_pgn.cpp" line="32"/>
      <source>文件(&amp;F)</source>
      <translation>&amp;File</translation>
    </message>
    <message>
      <location filename="../src/app/form_pgn.cpp" line="34"/>
      <source>打开</source>
      <translation>Open</translation>
    </message>
    <message>
      <location filename="../src/app/form_pgn.cpp" line="38"/>
      <source>关闭</source>
      <translation>Off</translation>
    </message>
    <message>
      <source>关闭</source>
      <comment>Cmd_bsb_close</comment>
      <translation>Close</translation>
    </message>
    <message>
      <source>关闭</source>
      <comment>menu_file_close</comment>
      <translation>Close</translation>
    </message>
    <message>
      <location filename="../src/app/form_pgn.cpp" line="52"/>
      <source>转为pcbu格式</source>
      <translation>Convert to pcbu</translation>
    </message>
    <message>
      <location filename="../src/app/form_pgn.cpp" line="54"/>
      <source>存为pcbu格式</source>
      <translation>Save as pcbu</translation>
    </message>
    <message>
      <location filename="../src/app/form_pgn.cpp" line="64"/>
      <source>总数</source>
      <translation>Total</translation>
    </message>
    <message>
      <location filename="../src/app/form_pgn.cpp" line="65"/>
      <source>当前开始</source>
      <translation>Progress</translation>
    </message>
    <message>
      <location filename="../src/app/form_pgn.cpp" line="67"/>
      <source>&lt;第一谱&gt;</source>
      <translation>&lt;First&gt;</translation>
    </message>
    <message>
      <location filename="../src/app/form_pgn.cpp" line="68"/>
      <source>&lt;上一谱&gt;</source>
      <translation>&lt;Previous&gt;</translation>
    </message>
    <message>
      <location filename="../src/app/form_pgn.cpp" line="69"/>
      <source>&lt;下一谱&gt;</source>
      <translation>&lt;Next&gt;</translation>
    </message>
    <message>
      <location filename="../src/app/form_pgn.cpp" line="70"/>
      <source>&lt;最后谱&gt;</source>
      <translation>&lt;Last&gt;</translation>
    </message>
    <message>
      <location filename="../src/app/main.cpp" line="23"/>
      <source>找不到程序的数据文件夹“系统数据”和“内部棋谱”。</source>
      <translation>The program's two data folders were not found.</translation>
    </message>
    <message>
      <location filename="../src/app/main.cpp" line="23"/>
      <source>它们应在程序所在的文件夹（%1）或其上一级文件夹中。</source>
      <translation>They should be in the program's folder (%1) or in the folder above it.</translation>
    </message>
    <message>
      <location filename="../src/app/main.cpp" line="23"/>
      <source>请重新构建或安装本程序。</source>
      <translation>Please build or install the program again.</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="134"/>
      <source>Pawnkin 国际象棋</source>
      <translation>Pawnkin Chess</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="243"/>
      <source>走棋方：白色为白方走，黑色为黑方走</source>
      <translation>Side to move: white means White to move, black means Black to move</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="246"/>
      <source>王被将军时变成红色</source>
      <translation>Turns red when a king is in check</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="247"/>
      <source>课程、棋谱或对局的名称</source>
      <translation>Name of the lesson, record or game</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="251"/>
      <source>最后点击的格子</source>
      <translation>The square clicked last</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="255"/>
      <source>棋盘八变换：翻转、旋转或黑白互换棋盘的显示</source>
      <translation>Board transforms: flip, turn or swap the colours of the board on screen</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="261"/>
      <source>课程说明和棋步注释显示在这里。</source>
      <translation>Lesson notes and move comments appear here.</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="265"/>
      <source>标记盘点</source>
      <translation>Marks</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="294"/>
      <source>退出全屏</source>
      <translation>Exit full screen</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="296"/>
      <source>回到小盘（Esc）</source>
      <translation>Back to the small board (Esc)</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="337"/>
      <source>另存为BMP图片</source>
      <translation>Save as BMP picture</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="344"/>
      <source>退出</source>
      <translation>Exit</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="348"/>
      <source>设置(&amp;S)</source>
      <translation>&amp;Settings</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="351"/>
      <source>棋盘大小</source>
      <translation>Board size</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="354"/>
      <source>小盘</source>
      <translation>Small board</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="356"/>
      <source>大盘</source>
      <translation>Large board</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="358"/>
      <source>全屏</source>
      <translation>Full screen</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="361"/>
      <source>全屏播放</source>
      <translation>Full-screen play</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="366"/>
      <source>棋子方案</source>
      <translation>Piece set</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="368"/>
      <source>默认方案</source>
      <translation>Default set</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="371"/>
      <source>第2方案</source>
      <translation>Set 2</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="377"/>
      <source>帮助</source>
      <translation>Help</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="381"/>
      <source>使用说明</source>
      <translation>User guide</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="385"/>
      <source>关于 Pawnkin</source>
      <translation>About Pawnkin</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="391"/>
      <source>棋盘八变换</source>
      <translation>Board transforms</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="538"/>
      <source>&lt;h3&gt;Pawnkin 国际象棋 %1&lt;/h3&gt;&lt;p&gt;教孩子下国际象棋，帮老师准备课程。&lt;/p&gt;&lt;p&gt;A chess teaching program for children and their teachers.&lt;/p&gt;&lt;p&gt;作者：Pawnkin 开发组 · Authors: the Pawnkin developers&lt;/p&gt;</source>
      <translation>&lt;h3&gt;Pawnkin Chess %1&lt;/h3&gt;&lt;p&gt;Teaches children to play chess and helps teachers prepare lessons.&lt;/p&gt;&lt;p&gt;Authors: the Pawnkin developers&lt;/p&gt;</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="587"/>
      <source>打开PGN</source>
      <translation>Open PGN</translation>
    </message>
    <message>
      <location filename="../src/app/main_window.cpp" line="593"/>
      <source>棋谱文件批处理</source>
      <translation>Batch convert records</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="64"/>
      <source>回到棋谱开始位置（菜单 &lt;&lt; ）</source>
      <translation>Back to the start of the record (menu &lt;&lt; )</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="66"/>
      <source>退回一步（菜单 &lt;  ）</source>
      <translation>One move back (menu &lt;  )</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="69"/>
      <source>回到上一个有分支的地方（菜单 &lt;= ）</source>
      <translation>Back to the last place with variations (menu &lt;= )</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="71"/>
      <source>不走棋，让对方接着走（菜单 P ）</source>
      <translation>Skip a move and let the other side play on (menu P )</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="73"/>
      <source>残局提示</source>
      <translation>Endgame hints</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="74"/>
      <source>做残局时显示或不显示提示字母（菜单 S ）</source>
      <translation>Show or hide the hint letters in endgames (menu S )</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="76"/>
      <source>走步提示</source>
      <translation>Move hints</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="77"/>
      <source>拿起棋子时显示哪些走步（菜单 T ）</source>
      <translation>Show where a piece can go when you pick it up (menu T )</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="137"/>
      <source>有名字的局面，选一个就转到那里</source>
      <translation>Named positions: choose one to go there</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="165"/>
      <source>回到棋谱开始位置</source>
      <translation>Back to start</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="167"/>
      <source>上一步</source>
      <translation>Back</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="169"/>
      <source>回到上一分叉口</source>
      <translation>Last branch</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="171"/>
      <source>PASS交换先后手</source>
      <translation>Pass (switch sides)</translation>
    </message>
    <message>
      <location filename="../src/app/main_window_play.cpp" line="173"/>
      <source>残局提示开关</source>
      <translation>Endgame hints on/off</translation>
    </message>
    <message>
      <location filename="../src/app/qt_ui.cpp" line="40"/>
      <source>所有文件</source>
      <translation>All files</translation>
    </message>
    <message>
      <location filename="../src/app/voice_windows.cpp" line="101"/>
      <source>序号</source>
      <translation>No.</translation>
    </message>
    <message>
      <location filename="../src/app/voice_windows.cpp" line="101"/>
      <source>评论</source>
      <translation>Comment</translation>
    </message>
    <message>
      <location filename="../src/app/voice_windows.cpp" line="178"/>
      <source>中文语音引擎</source>
      <translation>Chinese voice</translation>
    </message>
    <message>
      <location filename="../src/app/voice_windows.cpp" line="179"/>
      <source>英文语音引擎</source>
      <translation>English voice</translation>
    </message>
    <message>
      <location filename="../src/core/board/board_view.cpp" line="282"/>
      <source>大盘和全屏某些功能将不正常！</source>
      <translation>Some features will not work properly on the big board or in full screen!</translation>
    </message>
    <message>
      <location filename="../src/core/board/board_view.cpp" line="324"/>
      <source>保存为图片文件名称</source>
      <translation>Save picture as</translation>
    </message>
    <message>
      <location filename="../src/core/board/board_view.cpp" line="340"/>
      <source>图片文件无法写入：%1</source>
      <translation>Cannot write the picture file: %1</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="14"/>
      <source>小兵立功升大将（国王有旨 升什么官 任你选择）</source>
      <translation>The little pawn earned a promotion! (The king decrees: choose any rank you like)</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="150"/>
      <source>请打开棋谱或者编辑棋谱</source>
      <translation>Please open a record or edit a record</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="158"/>
      <source>先给小兵升个官啊，大王！</source>
      <translation>Promote the little pawn first, Your Majesty!</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="369"/>
      <source>为什么，不能下棋了？</source>
      <translation>Why can't I play any more?</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="369"/>
      <source>点右键</source>
      <translation>Right-click</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="370"/>
      <source>设置为（编辑播放棋谱）状态</source>
      <translation>and switch to (Edit/play record) mode</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="370"/>
      <source>是: 提醒的好</source>
      <translation>Yes: thanks for the reminder</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="371"/>
      <source>否: 儿科级的提醒 下次别出现了</source>
      <translation>No: baby stuff, don't show this again</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="378"/>
      <source>看清楚，该谁下棋了？</source>
      <translation>Look carefully: whose move is it?</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="381"/>
      <source>取消: 我要标记盘点</source>
      <translation>Cancel: I want to mark and count</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="382"/>
      <source>该黑下</source>
      <translation>Black to move</translation>
    </message>
    <message>
      <location filename="../src/core/board/move_entry.cpp" line="382"/>
      <source>该白下</source>
      <translation>White to move</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="49"/>
      <source>0 不变</source>
      <translation>0 No change</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="49"/>
      <source>1 上下变换</source>
      <translation>1 Flip top to bottom</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="49"/>
      <source>2 左右变换</source>
      <translation>2 Flip left to right</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="49"/>
      <source>3 主对角变换</source>
      <translation>3 Mirror on the main diagonal</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="49"/>
      <source>4 次对角变换</source>
      <translation>4 Mirror on the other diagonal</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="50"/>
      <source>5 黑白变换</source>
      <translation>5 Swap colours</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="50"/>
      <source>6 黑白左右变换</source>
      <translation>6 Swap colours, left to right</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="50"/>
      <source>7 黑白主对角变换</source>
      <translation>7 Swap colours, main diagonal</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="50"/>
      <source>8 黑白次对角变换</source>
      <translation>8 Swap colours, other diagonal</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="64"/>
      <source>局面有兵，不支持此变换模式！</source>
      <translation>There are pawns on the board; this transformation is not possible!</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="69"/>
      <source>此变换模式下，将导致评论黑白颠倒！</source>
      <translation>This transformation will swap White and Black in the comments!</translation>
    </message>
    <message>
      <location filename="../src/core/board/transforms.cpp" line="72"/>
      <source>此变换模式下，可能导致王车易位异常！</source>
      <translation>This transformation may make castling go wrong!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.cpp" line="37"/>
      <source>Pawnkin （%1）</source>
      <translation>Pawnkin (%1)</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.cpp" line="59"/>
      <source>辅助性演示工具箱</source>
      <translation>Demonstration toolbox</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.cpp" line="234"/>
      <source>选择要打开的棋谱文件</source>
      <translation>Choose a record file to open</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.cpp" line="250"/>
      <source>选择要保存的文件名称</source>
      <translation>Choose a file name to save as</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="75"/>
      <source>ok saved  课程树</source>
      <translation>ok saved  course tree</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="76"/>
      <source>错误</source>
      <translation>Error</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="77"/>
      <source>一批不能超过10个</source>
      <translation>A batch cannot have more than 10</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="78"/>
      <source>长子节点无法前移！</source>
      <translation>The eldest child cannot move up!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="79"/>
      <source>最小儿子后移去火星啊，大哥！</source>
      <translation>Moving the youngest child further down sends it to Mars, buddy!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="80"/>
      <source>提醒，有子节点！</source>
      <translation>Warning: it has child nodes!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="81"/>
      <source>真的要删除么？</source>
      <translation>Do you really want to delete it?</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="82"/>
      <source>保存后重新载入有效</source>
      <translation>Takes effect after saving and reloading</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="83"/>
      <source>本功能暂时未设计</source>
      <translation>This feature is not designed yet</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="84"/>
      <source>关联棋谱必须位于程序目录内部！</source>
      <translation>A linked record must be inside the program folder!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="85"/>
      <source>关联棋谱已存在，是否替换？</source>
      <translation>The linked record already exists. Replace it?</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="86"/>
      <source>保存PGNgx格式关联棋谱文件成功</source>
      <translation>Linked record saved in PGNgx format</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="88"/>
      <source>现在是课程树编辑状态，大哥！</source>
      <translation>The course tree is being edited now, buddy!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course.h" line="89"/>
      <source>棋谱根节点不支持该操作！</source>
      <translation>Not possible on a record's root node!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="77"/>
      <source>你搞错了吧，现在不是系统课程树！</source>
      <translation>You've got it wrong: this is not the system course tree!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="79"/>
      <source>请设置[   设置为（编辑课程树  ）状态  ]</source>
      <translation>Please switch to [   (Edit course tree)   mode  ]</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="81"/>
      <source>全屏幕播放模式不支持该操作！</source>
      <translation>Not possible in full-screen play mode!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="83"/>
      <source>根节点无兄弟！</source>
      <translation>The root node has no siblings!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="85"/>
      <source>暂时无此功能</source>
      <translation>Not available yet</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="87"/>
      <source>没有剪切节点！</source>
      <translation>No node has been cut!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="89"/>
      <source>请选中当前节点！</source>
      <translation>Please select the current node!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="91"/>
      <source>当前节点含有子节点！</source>
      <translation>The current node has child nodes!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="93"/>
      <source>不能粘贴到剪切节点自己的下面！</source>
      <translation>Cannot paste below the cut node itself!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="99"/>
      <source>棋盘下面第1个黑白文本框输入起点数字如 1</source>
      <translation>1st box below the board (black/white): the first number, e.g. 1</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="100"/>
      <source>棋盘下面第2个绿红文本框输入终点数字如 9</source>
      <translation>2nd box below the board (green/red): the last number, e.g. 9</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="101"/>
      <source>棋盘下面第3个文本框输入主名称如  单车杀王</source>
      <translation>3rd box below the board: the main name, e.g.  Rook mate</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="105"/>
      <source>总共提醒2次，别烦恼！</source>
      <translation>Only 2 reminders in all, don't worry!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="106"/>
      <source>前后移动暂时导致他们的子节点无法随他们一起移动</source>
      <translation>Moving up or down leaves their child nodes behind for now</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="106"/>
      <source>保存后，载入，恢复正常。</source>
      <translation>Save and reload, and all is well again.</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_edit.cpp" line="111"/>
      <source>删除了（%1）个节点！</source>
      <translation>Deleted %1 nodes!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_link.cpp" line="42"/>
      <source>你搞错了吧，现在是系统课程树模式！</source>
      <translation>You've got it wrong: this is the system course tree!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_link.cpp" line="46"/>
      <source>你搞错了吧，空棋盘！</source>
      <translation>You've got it wrong: the board is empty!</translation>
    </message>
    <message>
      <location filename="../src/core/course/course_link.cpp" line="50"/>
      <source>你确认是上面这个节点么？</source>
      <translation>Is it really the node above?</translation>
    </message>
    <message>
      <location filename="../src/core/course/name_box_menu.cpp" line="81"/>
      <source>）</source>
      <translation>)</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="15"/>
      <source>请打开棋谱啊，大哥！</source>
      <translation>Please open a record first, buddy!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="17"/>
      <source>是：提取前20回合到总开局库</source>
      <translation>Yes: first 20 moves into the main opening library</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="17"/>
      <source>否：提取前80回合到分库</source>
      <translation>No: first 80 moves into a separate library</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="19"/>
      <source>是否载入已经有的布局库前20回合？</source>
      <translation>Load the first 20 moves of the existing opening library?</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="21"/>
      <source>载入后再按本命令！</source>
      <translation>Load it, then use this command again!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="23"/>
      <source>保存的布局库名称</source>
      <translation>Save opening library as</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="27"/>
      <source>文件不存在！</source>
      <translation>The file does not exist!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="29"/>
      <source>布局库文件已损坏，无法打开！</source>
      <translation>The opening library file is damaged and cannot be opened!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="31"/>
      <source>没有设置母谱合并个屁啊？</source>
      <translation>No master record set: what would you merge into?</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="33"/>
      <source>开始局面不相同，怎么合并？</source>
      <translation>The starting positions differ. How could they be merged?</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="35"/>
      <source>空谱合并个屁啊？</source>
      <translation>Merging an empty record? What for?</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="37"/>
      <source>同一个谱合并个屁啊？</source>
      <translation>Merging a record into itself? What for?</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="39"/>
      <source>棋谱太大，合并要走的节点超过10000个，没有合并。</source>
      <translation>The record is too big (more than 10000 nodes to merge); nothing merged.</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="41"/>
      <source>母谱节点会超过10000个，没有合并。</source>
      <translation>The master record would have more than 10000 nodes; nothing merged.</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="43"/>
      <source>棋谱节点太多，没有合并。</source>
      <translation>The record has too many nodes; nothing merged.</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="45"/>
      <source>没有棋谱</source>
      <translation>No record</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="47"/>
      <source>外部棋谱如PGN格式不支持该操作</source>
      <translation>Not possible for outside records such as PGN</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="49"/>
      <source>是：只查有变化的</source>
      <translation>Yes: only positions with variations</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="49"/>
      <source>否：包括没变化的</source>
      <translation>No: also positions without variations</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="51"/>
      <source>返回查询节点</source>
      <translation>Back to the searched node</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="53"/>
      <source>没有查询结果</source>
      <translation>No search results</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="53"/>
      <source>先在棋盘上点右键盘点查找同形同先</source>
      <translation>First right-click the board and choose X Find same position</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="54"/>
      <source>提醒：大部分棋谱用不到此功能</source>
      <translation>Note: most records never need this feature</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="56"/>
      <source>一片空白</source>
      <translation>Nothing here</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="58"/>
      <source>没有这样的节点</source>
      <translation>No such node</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="60"/>
      <source>粘贴板没货啊，大哥！</source>
      <translation>The clipboard is empty, buddy!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="62"/>
      <source>对已经有的共同节点信息怎么办</source>
      <translation>What about the information of nodes both records share?</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="62"/>
      <source>是：覆盖</source>
      <translation>Yes: overwrite</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="62"/>
      <source>否：保持</source>
      <translation>No: keep</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="63"/>
      <source>本功能暂时没有完成！</source>
      <translation>This feature is not finished yet!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="65"/>
      <source>先后手不一样，大哥！</source>
      <translation>The side to move is different, buddy!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="67"/>
      <source>局面不一样，大哥！</source>
      <translation>The positions are different, buddy!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="69"/>
      <source>开始摆子局面不相同，无法合并！</source>
      <translation>The set-up starting positions differ; cannot merge!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="71"/>
      <source>是：寄存到此处</source>
      <translation>Yes: park it here</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="71"/>
      <source>否：打开棋谱</source>
      <translation>No: open the record</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="71"/>
      <source>取消：搞错了</source>
      <translation>Cancel: my mistake</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="73"/>
      <source>摆子结束，保存棋谱，或打开棋谱，或点课程树！</source>
      <translation>Set-up finished: save the record, open a record or click the course tree!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="75"/>
      <source>请打开棋谱</source>
      <translation>Please open a record</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="77"/>
      <source>外部棋谱如PGN不支持本功能！</source>
      <translation>Not possible for outside records such as PGN!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="79"/>
      <source>空空如也！</source>
      <translation>Empty!</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="85"/>
      <source>ok saved  布局库%1</source>
      <translation>ok saved  opening library %1</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="89"/>
      <source>布局库没有保存：%1</source>
      <translation>Opening library not saved: %1</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="93"/>
      <source>有走不通的棋步、只提取了前面部分的棋谱：%1</source>
      <translation>Some moves could not be played; only the first part of these games was taken: %1</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="97"/>
      <source>%1个新节点加入了。</source>
      <translation>%1 new nodes added.</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="101"/>
      <source>合并到母谱（%1）</source>
      <translation>Merge into master (%1)</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="105"/>
      <source>发现这样的节点共（%1）个</source>
      <translation>Found %1 such nodes</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="105"/>
      <source>请点棋盘上方e上侧</source>
      <translation>Please click above the e-file at the top of the board</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="110"/>
      <source>同形同先= （%1）</source>
      <translation>Same position = (%1)</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="114"/>
      <source>棋谱寄存列表  （点此寄存）（点此打开）</source>
      <translation>Parked records  (click to park) (click to open)</translation>
    </message>
    <message>
      <location filename="../src/core/library/library_texts.cpp" line="118"/>
      <source>棋谱寄存列表  （%1） （%2）</source>
      <translation>Parked records  (%1) (%2)</translation>
    </message>
    <message>
      <location filename="../src/core/library/opening_library.h" line="118"/>
      <source>布局库</source>
      <translation>Opening library</translation>
    </message>
    <message>
      <location filename="../src/core/library/opening_library.h" line="119"/>
      <source>打开布局库</source>
      <translation>Open opening library</translation>
    </message>
    <message>
      <location filename="../src/core/library/opening_library.h" line="120"/>
      <source>保存布局库</source>
      <translation>Save opening library</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_clipboard.cpp" line="17"/>
      <source>[粘贴]  前提条件先下面操作</source>
      <translation>[Paste]  first do one of these:</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_clipboard.cpp" line="18"/>
      <source>（发送） 全谱复制</source>
      <translation>(Send) Copy the whole record</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_clipboard.cpp" line="19"/>
      <source>（分裂） 当前局面和分支另存为棋谱</source>
      <translation>(Split) Save position and branch as a record</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_clipboard.cpp" line="20"/>
      <source>（新建） 复制当前局面</source>
      <translation>(New) Copy the current position</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_clipboard.cpp" line="21"/>
      <source>（新建） 复制当前局面和当前节点分支</source>
      <translation>(New) Copy the position and this branch</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_clipboard.cpp" line="22"/>
      <source>（变化） 复制当前节点和分支变化</source>
      <translation>(Variation) Copy the node and its variations</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_clipboard.cpp" line="23"/>
      <source>（合并） 复制当前节点和分支（含直系祖先）</source>
      <translation>(Merge) Copy the node and branch (with ancestors)</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_clipboard.h" line="67"/>
      <source>棋谱复制粘贴</source>
      <translation>Copy and paste records</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_merge.h" line="96"/>
      <source>棋谱合并</source>
      <translation>Merge records</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_merge.h" line="97"/>
      <source>打开为母谱</source>
      <translation>Open as master record</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_merge.h" line="98"/>
      <source>设置为母谱</source>
      <translation>Set as master record</translation>
    </message>
    <message>
      <location filename="../src/core/library/record_merge.h" line="99"/>
      <source>合并到母谱</source>
      <translation>Merge into master</translation>
    </message>
    <message>
      <location filename="../src/core/library/same_position.h" line="36"/>
      <source>X 查找同形同先</source>
      <translation>X Find same position</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/batch_rewrite.cpp" line="180"/>
      <source>%1  (文件无法完整读出，未改写)</source>
      <translation>%1  (the file could not be read completely; not rewritten)</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/batch_rewrite.cpp" line="182"/>
      <source>%1  (棋谱文件已损坏，未改写)</source>
      <translation>%1  (the record file is damaged; not rewritten)</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/batch_rewrite.cpp" line="184"/>
      <source>%1  (无法写入，未改写)</source>
      <translation>%1  (cannot write; not rewritten)</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/collection_file.cpp" line="15"/>
      <source>白方</source>
      <translation>White</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/collection_file.cpp" line="15"/>
      <source>黑方</source>
      <translation>Black</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/collection_file.cpp" line="15"/>
      <source>比赛名称</source>
      <translation>Event</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/collection_file.cpp" line="15"/>
      <source>比赛地点</source>
      <translation>Site</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/collection_file.cpp" line="15"/>
      <source>比赛日期</source>
      <translation>Date</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/collection_file.cpp" line="15"/>
      <source>比赛结果</source>
      <translation>Result</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/collection_file.cpp" line="15"/>
      <source>交战回合</source>
      <translation>Moves</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/fen_clipboard.cpp" line="53"/>
      <source>被将军方必须先走!</source>
      <translation>The side in check must move first!</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/fen_clipboard.h" line="16"/>
      <source>剪贴板里没有可用的FEN局面！</source>
      <translation>The clipboard holds no usable FEN position!</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/game_db.cpp" line="244"/>
      <source>棋谱保存失败！</source>
      <translation>Saving the record failed!</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/game_db.cpp" line="293"/>
      <source>选择要保存的棋谱文件</source>
      <translation>Choose a record file to save</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/game_db.h" line="37"/>
      <source>请先打开总谱</source>
      <translation>Please open a collection first</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/game_db.h" line="37"/>
      <source>如：学残局-星河习题集</source>
      <translation>e.g. an endgame exercise collection</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/game_db.h" line="38"/>
      <source>ok saved  棋谱</source>
      <translation>ok saved  record</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/game_db.h" line="39"/>
      <source>文件已经存在，是否替换？</source>
      <translation>The file already exists. Replace it?</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/game_db.h" line="40"/>
      <source>文件中没有棋局，无法打开！</source>
      <translation>The file holds no games and cannot be opened!</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/game_db.h" line="41"/>
      <source>PGN文件无法读取！</source>
      <translation>Cannot read the PGN file!</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/game_db.h" line="42"/>
      <source>PGN文件太大（超过1024 MB），无法打开！</source>
      <translation>The PGN file is too big (over 1024 MB) to open!</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_cut.cpp" line="222"/>
      <source>这个文件是UTF-16编码的文本，本程序只能读UTF-8或GBK编码的PGN文件，请先把它另存为UTF-8编码。</source>
      <translation>This file is UTF-16 text; this program only reads PGN files in UTF-8 or GBK. Please save it as UTF-8 first.</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_cut.cpp" line="224"/>
      <source>这个文件不是PGN文本文件（里面有不是文字的字节），不能打开。</source>
      <translation>This file is not a PGN text file (it holds bytes that are not text) and cannot be opened.</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_export_menu.cpp" line="33"/>
      <source>导出PGN</source>
      <translation>Export PGN</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_export_menu.cpp" line="54"/>
      <source>导出失败：%1</source>
      <translation>Export failed: %1</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_export_menu.cpp" line="58"/>
      <source>已导出PGN文件：%1（%2盘）</source>
      <translation>PGN file exported: %1 (%2 games)</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_export_menu.cpp" line="59"/>
      <source>已导出PGN文件：%1</source>
      <translation>PGN file exported: %1</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_export_menu.cpp" line="62"/>
      <source>%1个关联棋谱已损坏，没有导出</source>
      <translation>%1 linked records are damaged and were not exported</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_export_menu.cpp" line="64"/>
      <source>%1个节点无法写成PGN，没有导出</source>
      <translation>%1 nodes cannot be written as PGN and were not exported</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_export_menu.h" line="18"/>
      <source>请先载入PGNgx课程文件！</source>
      <translation>Please load a PGNgx course file first!</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_export_menu.h" line="19"/>
      <source>这个课程还没有关联棋谱！</source>
      <translation>This course has no linked records yet!</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_export_menu.h" line="26"/>
      <source>当前棋谱...</source>
      <translation>Current record...</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_export_menu.h" line="27"/>
      <source>整个课程（PGNgx）...</source>
      <translation>Whole course (PGNgx)...</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_game.cpp" line="11"/>
      <source>这盘棋是Chess960（菲舍尔任意制象棋），开局摆法和王车易位都和标准国际象棋不同，本程序不能打开它。</source>
      <translation>This game is Chess960 (Fischer random chess): its starting position and castling differ from standard chess, so this program cannot open it.</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_game.cpp" line="13"/>
      <source>这盘棋不是标准国际象棋，而是一种变体象棋，本程序不能打开它。</source>
      <translation>This game is not standard chess but a chess variant, so this program cannot open it.</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_load.cpp" line="15"/>
      <source>这盘棋的FEN局面写得不对，不能打开。</source>
      <translation>The FEN position of this game is wrong; it cannot be opened.</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_load.cpp" line="16"/>
      <source>这盘棋的棋步和变着太多（超过32000步），不能打开。</source>
      <translation>This game has too many moves and variations (more than 32000 moves); it cannot be opened.</translation>
    </message>
    <message>
      <location filename="../src/core/pgn/pgn_load.cpp" line="19"/>
      <source>这盘棋有%1个变着没有读入（一步棋最多20个变着，或变着的回合数不对）。</source>
      <translation>This game has %1 variations that were not read (at most 20 variations per move, or a variation's move numbers are wrong).</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_edit.cpp" line="157"/>
      <source>当前节点回合数=%1</source>
      <translation>Move number of the current node = %1</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_edit.cpp" line="171"/>
      <source>没有做标记啊，大哥！</source>
      <translation>You haven't marked anything, buddy!</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_edit.cpp" line="195"/>
      <source>已经有字符的地方！</source>
      <translation>There is already a character there!</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_edit.cpp" line="195"/>
      <source>是：确实有字符</source>
      <translation>Yes: there really is one</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_edit.cpp" line="195"/>
      <source>否：没有字符</source>
      <translation>No: there is none</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_edit.h" line="32"/>
      <source>取消</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.cpp" line="112"/>
      <source>请打开或者编辑棋谱！或者点摆子结束</source>
      <translation>Please open or edit a record! Or click Set-up done</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.cpp" line="116"/>
      <source>点摆子结束</source>
      <translation>Click Set-up done</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.cpp" line="125"/>
      <source>PGN棋谱不支持编辑操作！</source>
      <translation>PGN records cannot be edited!</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.cpp" line="128"/>
      <source>布局库不支持编辑操作！</source>
      <translation>Opening libraries cannot be edited!</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.cpp" line="141"/>
      <source>是：保存为独立棋谱，</source>
      <translation>Yes: save as a separate record,</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.cpp" line="142"/>
      <source>否：保存为PGNgx格式的关联棋谱</source>
      <translation>No: save as a linked record in PGNgx format</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.cpp" line="142"/>
      <source>取消：想想再说</source>
      <translation>Cancel: let me think about it</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.cpp" line="143"/>
      <source>课程树上点右键</source>
      <translation>Right-click on the course tree</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.cpp" line="143"/>
      <source>PGNgx格式的关联棋谱的话</source>
      <translation>to make it a linked record in PGNgx format,</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.cpp" line="144"/>
      <source>就不会这样烦你了</source>
      <translation>and this won't bother you any more</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.cpp" line="153"/>
      <source>保存的棋谱名称</source>
      <translation>Save record as</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.h" line="19"/>
      <source>棋谱文件已损坏，无法打开！</source>
      <translation>The record file is damaged and cannot be opened!</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_file.h" line="21"/>
      <source>当前棋谱有修改，是否保存？</source>
      <translation>The current record has changed. Save it?</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_nav.cpp" line="159"/>
      <source>棋谱树</source>
      <translation>Record tree</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_nav.cpp" line="185"/>
      <source>有名节点</source>
      <translation>Named nodes</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_nav.cpp" line="430"/>
      <source>课程树</source>
      <translation>Course tree</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_nav.cpp" line="437"/>
      <source>什么叫有名节点，不知道了是吧！</source>
      <translation>What are named nodes? Don't know, do you!</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_nav.cpp" line="437"/>
      <source>课程树上阅读《本软件使用方法》</source>
      <translation>Read &quot;How to use this program&quot; on the course tree</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_nav.cpp" line="437"/>
      <source>教师怎样使用</source>
      <translation>How teachers use it</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_nav.cpp" line="437"/>
      <source>显示棋谱树</source>
      <translation>Show record tree</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_nav.cpp" line="437"/>
      <source>修改节点名称</source>
      <translation>Rename node</translation>
    </message>
    <message>
      <location filename="../src/core/record/record_nav.cpp" line="437"/>
      <source>当学生的不需要知道的。</source>
      <translation>Students don't need to know this.</translation>
    </message>
    <message>
      <location filename="../src/core/record/recording.cpp" line="130"/>
      <source>棋谱节点太多，不能再记录新的棋步！</source>
      <translation>The record has too many nodes; no new moves can be recorded!</translation>
    </message>
    <message>
      <location filename="../src/core/record/recording.cpp" line="151"/>
      <source>Pass 交换先后手</source>
      <translation>Pass: the other side moves</translation>
    </message>
    <message>
      <location filename="../src/core/record/recording.cpp" line="208"/>
      <source>接下棋步设置为白先！</source>
      <translation>Next move set to White!</translation>
    </message>
    <message>
      <location filename="../src/core/record/recording.cpp" line="208"/>
      <source>接下棋步设置为黑先！</source>
      <translation>Next move set to Black!</translation>
    </message>
    <message>
      <location filename="../src/core/record/recording.h" line="28"/>
      <source>棋谱中这一步走不通，只能显示到它前面的局面：%1</source>
      <translation>This move in the record cannot be played; showing the position before it: %1</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="93"/>
      <source>白控制了%1</source>
      <translation>White controls %1</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="94"/>
      <source>黑控制了%1</source>
      <translation>Black controls %1</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="95"/>
      <source>公共控了%1</source>
      <translation>Both control %1</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="96"/>
      <source>白比黑多%1</source>
      <translation>White leads by %1</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="235"/>
      <source>关闭工具箱</source>
      <translation>Close toolbox</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="237"/>
      <source>恢复正常显示</source>
      <translation>Back to normal view</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="239"/>
      <source>当前棋子控制点</source>
      <translation>Squares of the current piece</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="239"/>
      <source>当前选子控制点</source>
      <translation>Squares of the selected piece</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="241"/>
      <source>白棋全部控制点</source>
      <translation>All squares White controls</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="243"/>
      <source>黑棋全部控制点</source>
      <translation>All squares Black controls</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="245"/>
      <source>白王的活动空间</source>
      <translation>White king's room to move</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="247"/>
      <source>黑王的活动空间</source>
      <translation>Black king's room to move</translation>
    </message>
    <message>
      <location filename="../src/core/rules/control_maps.cpp" line="249"/>
      <source>两国势力划分图</source>
      <translation>Map of both sides' territory</translation>
    </message>
    <message>
      <location filename="../src/core/rules/game_end.h" line="35"/>
      <source>恭喜大王，将死对方了！</source>
      <translation>Congratulations, Your Majesty, checkmate!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/game_end.h" line="36"/>
      <source>对方的王被逼和了！</source>
      <translation>The other king is stalemated!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/game_end.h" line="37"/>
      <source>3次重复局面，和谈成功了，大王！</source>
      <translation>Same position 3 times: peace talks succeeded, Your Majesty!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/game_end.h" line="39"/>
      <source>两国国王被授予国际象棋和平奖</source>
      <translation>Both kings win the Chess Peace Prize</translation>
    </message>
    <message>
      <location filename="../src/core/rules/game_end.h" line="39"/>
      <source>理由：交战50回合，没有杀对方一兵一将</source>
      <translation>Reason: 50 moves without taking a single pawn or piece</translation>
    </message>
    <message>
      <location filename="../src/core/rules/game_outcome.cpp" line="52"/>
      <source>将军</source>
      <translation>Check</translation>
    </message>
    <message>
      <location filename="../src/core/rules/game_outcome.cpp" line="53"/>
      <source>大侠，饶命啊！</source>
      <translation>Have mercy, hero!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/game_outcome.cpp" line="54"/>
      <source>将军！</source>
      <translation>Check!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/game_outcome.cpp" line="60"/>
      <source>我赢了， 将杀 。</source>
      <translation>I win! Checkmate.</translation>
    </message>
    <message>
      <location filename="../src/core/rules/game_outcome.cpp" line="65"/>
      <source>对方的王被逼和了!无子可动</source>
      <translation>The other king is stalemated! No legal move</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="256"/>
      <source>兵只能斜前1格吃子的，大哥！</source>
      <translation>Pawns capture 1 square diagonally forward, buddy!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="258"/>
      <source>兵只能前进，不能后退的！</source>
      <translation>Pawns only go forward, never back!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="260"/>
      <source>兵只能前进，不能斜行平走后退的！</source>
      <translation>Pawns only go forward, not sideways or back!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="262"/>
      <source>兵只能前进1格的，原始出发位置可走2格！</source>
      <translation>Pawns move 1 square forward, 2 from their starting square!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="264"/>
      <source>兵不能跳过棋子的！</source>
      <translation>Pawns cannot jump over pieces!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="266"/>
      <source>车只能横冲直撞的，格格！</source>
      <translation>Rooks go straight across and up and down, sis!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="268"/>
      <source>车不能跳过其他棋子的！</source>
      <translation>Rooks cannot jump over other pieces!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="270"/>
      <source>马跳日子格的，小妹妹！</source>
      <translation>Knights jump in an L shape, little sister!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="272"/>
      <source>象只能斜冲的，啊哥！</source>
      <translation>Bishops only go diagonally, bro!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="274"/>
      <source>象不能跳格的，小妹妹！</source>
      <translation>Bishops cannot jump over squares, little sister!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="276"/>
      <source>后只能斜冲和直线冲的，啊哥！</source>
      <translation>Queens go diagonally and straight, bro!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="278"/>
      <source>后不能跳过其他棋子的！</source>
      <translation>Queens cannot jump over other pieces!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="280"/>
      <source>后不能跳格的，小妹妹！</source>
      <translation>Queens cannot jump over squares, little sister!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="282"/>
      <source>王只能前后左右（包括斜走）一格的！王车易位除外</source>
      <translation>Kings move one square in any direction (diagonals too)! Except when castling</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="284"/>
      <source>王被攻击，赶快救驾啊，大哥！</source>
      <translation>Your king is under attack, hurry to the rescue, buddy!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="286"/>
      <source>王送给别人将军，卖国贼！</source>
      <translation>Putting your own king in check? Traitor!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="289"/>
      <source>王车易位条件：（当前不满足）</source>
      <translation>Castling rules: (not met now)</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="292"/>
      <source>1)王和车都没有动过</source>
      <translation>1) King and rook have not moved</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="292"/>
      <source>2)王和车之间没有隔子</source>
      <translation>2) No pieces between king and rook</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="292"/>
      <source>3)王没有被攻击</source>
      <translation>3) The king is not in check</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="293"/>
      <source>4)王路过的格子没有被攻击</source>
      <translation>4) The king does not pass an attacked square</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="293"/>
      <source>5)王到达目的格子没有被攻击</source>
      <translation>5) The king does not land on an attacked square</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="297"/>
      <source>理由是：</source>
      <translation>Reason:</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="302"/>
      <source>王被移动过</source>
      <translation>The king has moved</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="302"/>
      <source>车被移动过</source>
      <translation>The rook has moved</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="305"/>
      <source>移动线路被攻击</source>
      <translation>The king's path is attacked</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="308"/>
      <source>网和车间有隔子</source>
      <translation>There are pieces between king and rook</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="311"/>
      <source>车离位了大哥</source>
      <translation>The rook is not on its square, buddy</translation>
    </message>
    <message>
      <location filename="../src/core/rules/legality.cpp" line="314"/>
      <source>棋谱记载已经不能</source>
      <translation>The record says castling is no longer allowed</translation>
    </message>
    <message>
      <location filename="../src/core/rules/rules.cpp" line="32"/>
      <source>capture of pawn en passant 吃过路兵！</source>
      <translation>Capture of pawn en passant!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/rules.cpp" line="35"/>
      <source>Castling 王车易位！</source>
      <translation>Castling!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="139"/>
      <source>反色</source>
      <translation>Invert</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="160"/>
      <source>该处已经有兵把守，</source>
      <translation>This square is already guarded by a pawn,</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="160"/>
      <source>是否调兵换将？</source>
      <translation>swap the pieces?</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="170"/>
      <source>摆子结束，才能标记盘点</source>
      <translation>Finish the set-up before marking and counting</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="243"/>
      <source>空棋谱不支持该操作！</source>
      <translation>Not possible on an empty record!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="253"/>
      <source>提醒！！！！当前为白走</source>
      <translation>Warning!!!! White to move now</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="253"/>
      <source>提醒！！！！当前为黑走</source>
      <translation>Warning!!!! Black to move now</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="254"/>
      <source>如果想在摆子结束后也白走</source>
      <translation>If White should also move after the set-up,</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="254"/>
      <source>如果想在摆子结束后也黑走</source>
      <translation>If Black should also move after the set-up,</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="255"/>
      <source>应该前面有个PASS节点</source>
      <translation>there should be a PASS node before it</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="255"/>
      <source>是：谢谢提醒，我要继续操作！</source>
      <translation>Yes: thanks, I want to go on!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="256"/>
      <source>否：想清楚了再来！</source>
      <translation>No: I'll think it over first!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="271"/>
      <source>点盘中摆子结束吧，大哥！</source>
      <translation>Click Set-up done mid-game, buddy!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="275"/>
      <source>局面没有修改！</source>
      <translation>The position has not changed!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="287"/>
      <source>是：接下白走</source>
      <translation>Yes: White moves next</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="287"/>
      <source>否：接下黑走</source>
      <translation>No: Black moves next</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="288"/>
      <source>发现错误，回到局面，重点本按钮！</source>
      <translation>Found a mistake? Go back to the position and click this button again!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="384"/>
      <source>空棋谱</source>
      <translation>Empty record</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="393"/>
      <source>请点&lt;摆子结束&gt;或者&lt;非常编辑-盘中摆子结束&gt;</source>
      <translation>Please click &lt;Set-up done&gt; or &lt;Special edit - Set-up done mid-game&gt;</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="394"/>
      <source>是  ：摆子结束 新的独立棋谱</source>
      <translation>Yes  : Set-up done, a new separate record</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="394"/>
      <source>否  ：盘中摆子结束 Y 特殊节点</source>
      <translation>No  : Set-up done mid-game, Y special node</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="395"/>
      <source>取消：继续摆子 或者 取消摆子状态</source>
      <translation>Cancel: keep setting up, or leave set-up</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="406"/>
      <source>是：取消摆子状态 正常下棋</source>
      <translation>Yes: leave set-up and play normally</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="406"/>
      <source>否：继续摆子</source>
      <translation>No: keep setting up</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="415"/>
      <source>删除</source>
      <translation>Remove</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup.cpp" line="474"/>
      <source>小盘才能编辑局面！</source>
      <translation>The position can only be edited on the small board!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="44"/>
      <source>一个国家不能有2个国王！</source>
      <translation>A country cannot have 2 kings!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="45"/>
      <source>一个国家不能超过8个士兵！</source>
      <translation>A country cannot have more than 8 soldiers!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="47"/>
      <source>一路有兵天下乱！</source>
      <translation>Pawns on the first rank bring chaos!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="48"/>
      <source>八路兵的死拉死拉的有！</source>
      <translation>Pawns on the last rank? No way!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="58"/>
      <source>国不可一日无王！</source>
      <translation>A country cannot be without a king for a single day!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="59"/>
      <source>一国两王天下乱！</source>
      <translation>Two kings in one country bring chaos!</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="63"/>
      <source>白子数可以超过16个么！</source>
      <translation>Can White really have more than 16 pieces?</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="64"/>
      <source>黑子数可以超过16个么！</source>
      <translation>Can Black really have more than 16 pieces?</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="71"/>
      <source>双方的王都被将军，合理么！</source>
      <translation>Both kings in check? Does that make sense?</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="80"/>
      <source>白有（%1）个黑格象</source>
      <translation>White has %1 dark-squared bishops</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="80"/>
      <source>黑有（%1）个黑格象</source>
      <translation>Black has %1 dark-squared bishops</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="83"/>
      <source>白有（%1）个白格象</source>
      <translation>White has %1 light-squared bishops</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="83"/>
      <source>黑有（%1）个白格象</source>
      <translation>Black has %1 light-squared bishops</translation>
    </message>
    <message>
      <location filename="../src/core/rules/setup_check.cpp" line="86"/>
      <source>提醒消息：</source>
      <translation>Reminder:</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.cpp" line="38"/>
      <source>评论语句没有保存：%1</source>
      <translation>The comment phrases were not saved: %1</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="29"/>
      <source>第一句无法前插</source>
      <translation>Nothing can go before the first phrase</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="30"/>
      <source>第一句无法上移</source>
      <translation>The first phrase can't move up</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="31"/>
      <source>最后一句无法下移</source>
      <translation>The last phrase can't move down</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="32"/>
      <source>评论语句最多50句，请先删除一句。</source>
      <translation>There can be at most 50 comment phrases; please delete one first.</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="33"/>
      <source>请先点选一句评论。</source>
      <translation>Please click a phrase first.</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="45"/>
      <source>评论语句</source>
      <translation>Comment phrases</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="50"/>
      <source>增加</source>
      <translation>Add</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="50"/>
      <source>前插</source>
      <translation>Insert</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="51"/>
      <source>上移</source>
      <translation>Up</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="51"/>
      <source>下移</source>
      <translation>Down</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="52"/>
      <source>编辑</source>
      <translation>Edit</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="52"/>
      <source>修改</source>
      <translation>Change</translation>
    </message>
    <message>
      <location filename="../src/core/shell/comment_list.h" line="53"/>
      <source>保存</source>
      <translation>Save</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="47"/>
      <source>红色 王被将军</source>
      <translation>Red means check</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="61"/>
      <source>做残局时显示提示设置</source>
      <translation>Endgame hints</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="62"/>
      <source>显示</source>
      <translation>Show</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="62"/>
      <source>不显示</source>
      <translation>Don't show</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="63"/>
      <source>文件修改提示保存设置</source>
      <translation>Ask to save changes</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="64"/>
      <source>提示</source>
      <translation>Ask</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="64"/>
      <source>不提示</source>
      <translation>Don't ask</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="65"/>
      <source>键盘摆子功能</source>
      <translation>Keyboard set-up</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="66"/>
      <source>开启</source>
      <translation>On</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="67"/>
      <source>安装语音引擎</source>
      <translation>Speech engine</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="67"/>
      <source>永久设置</source>
      <translation>Preferences</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="70"/>
      <source>提取棋谱到布局库</source>
      <translation>Copy games to opening library</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="79"/>
      <source>关闭提示</source>
      <translation>No hints</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="79"/>
      <source>基本走步</source>
      <translation>Basic moves</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="79"/>
      <source>合法走步</source>
      <translation>Legal moves</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="81"/>
      <source>收缩全部节点</source>
      <translation>Collapse all nodes</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="82"/>
      <source>收缩节点和子节点</source>
      <translation>Collapse node and children</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="83"/>
      <source>收缩非现在节点</source>
      <translation>Collapse other nodes</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="85"/>
      <source>简易名称</source>
      <translation>Short names</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="86"/>
      <source>非现收缩</source>
      <translation>Current line only</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="87"/>
      <source>直线压缩</source>
      <translation>Compact lines</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="88"/>
      <source>重载</source>
      <translation>Reload</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="89"/>
      <source>关闭本页</source>
      <translation>Close</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="94"/>
      <source>强制选点</source>
      <translation>Pick square</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="97"/>
      <source>&lt;-----当前棋谱首选</source>
      <translation>&lt;----- first choice in this record</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="98"/>
      <source>确定</source>
      <translation>OK</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="98"/>
      <source>换演员</source>
      <translation>Change actors</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="103"/>
      <source>摆子结束</source>
      <translation>Finish set-up</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="103"/>
      <source>清空棋盘</source>
      <translation>Clear board</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="103"/>
      <source>摆放全盘</source>
      <translation>Full board</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="104"/>
      <source>盘中摆子结束</source>
      <translation>Finish on-board set-up</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="105"/>
      <source>盘中摆子</source>
      <translation>Set up on board</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="106"/>
      <source>摆子小工具箱</source>
      <translation>Set-up toolbox</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="107"/>
      <source>白王</source>
      <translation>White king</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="107"/>
      <source>白后</source>
      <translation>White queen</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="107"/>
      <source>白车</source>
      <translation>White rook</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="107"/>
      <source>白马</source>
      <translation>White knight</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="108"/>
      <source>白象</source>
      <translation>White bishop</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="108"/>
      <source>白兵</source>
      <translation>White pawn</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="109"/>
      <source>黑王</source>
      <translation>Black king</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="109"/>
      <source>黑后</source>
      <translation>Black queen</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="109"/>
      <source>黑车</source>
      <translation>Black rook</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="109"/>
      <source>黑马</source>
      <translation>Black knight</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="110"/>
      <source>黑象</source>
      <translation>Black bishop</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="110"/>
      <source>黑兵</source>
      <translation>Black pawn</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="115"/>
      <source>关闭本工具箱</source>
      <translation>Close toolbox</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="119"/>
      <source>摆放棋子-----</source>
      <translation>Set up pieces-----</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="125"/>
      <source>非常编辑</source>
      <translation>Special editing</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="126"/>
      <source>盘中重新摆子 开始</source>
      <translation>Rearrange on board: start</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="127"/>
      <source>盘中重新摆子 结束</source>
      <translation>Rearrange on board: finish</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="128"/>
      <source>设置为  （被引用节点）</source>
      <translation>Set as (referenced node)</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="129"/>
      <source>引用到  （被引用节点）</source>
      <translation>Refer to (referenced node)</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="130"/>
      <source>设置为（编辑课程树  ）状态</source>
      <translation>Mode: edit course tree</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="137"/>
      <source>1 显示控制点</source>
      <translation>1 Show controlled squares</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="138"/>
      <source>0 恢复正常显示</source>
      <translation>0 Normal display</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="138"/>
      <source>1 显示白的全部控制点</source>
      <translation>1 All squares White controls</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="139"/>
      <source>2 显示黑的全部控制点</source>
      <translation>2 All squares Black controls</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="139"/>
      <source>3 显示当前棋子控制点</source>
      <translation>3 Squares this piece controls</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="140"/>
      <source>4 显示白王的活动空间</source>
      <translation>4 White king's room to move</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="140"/>
      <source>5 显示黑王的活动空间</source>
      <translation>5 Black king's room to move</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="141"/>
      <source>6 显示当前选子控制点</source>
      <translation>6 Squares the chosen piece controls</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="141"/>
      <source>7 两国势力划分图</source>
      <translation>7 Map of both sides' territory</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="142"/>
      <source>2 棋盘八变换</source>
      <translation>2 Board transforms</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="144"/>
      <source>棋盘变换</source>
      <translation>Transform</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="147"/>
      <source>保存棋谱</source>
      <translation>Save record</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="147"/>
      <source>棋谱另存为</source>
      <translation>Save record as</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="148"/>
      <source>打开棋谱</source>
      <translation>Open record</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="148"/>
      <source>打开文件</source>
      <translation>Open file</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="149"/>
      <source>保存文件</source>
      <translation>Save file</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="152"/>
      <source>删除节点</source>
      <translation>Delete node</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="152"/>
      <source>修改节点</source>
      <translation>Change node</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="153"/>
      <source>提为首选</source>
      <translation>Make first choice</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="154"/>
      <source>判断回合</source>
      <translation>Move number</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="155"/>
      <source>标记节点</source>
      <translation>Mark node</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="155"/>
      <source>转到标记</source>
      <translation>Go to mark</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="159"/>
      <source>保存修改</source>
      <translation>Save changes</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="163"/>
      <source>打开PGN格式棋谱</source>
      <translation>Open PGN games</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="165"/>
      <source>棋谱文件批处理(棋谱格式转换)</source>
      <translation>Batch record files (format conversion)</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="167"/>
      <source>开始</source>
      <translation>Start</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="167"/>
      <source>结束</source>
      <translation>Stop</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="170"/>
      <source>课程树和棋盘切换</source>
      <translation>Course tree / board</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="173"/>
      <source>载入系统课程树</source>
      <translation>Load system course tree</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="174"/>
      <source>载入PGNgx文件</source>
      <translation>Load PGNgx file</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="175"/>
      <source>新建PGNgx文件</source>
      <translation>New PGNgx file</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="176"/>
      <source>载入文件</source>
      <translation>Load file</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="177"/>
      <source>下一错误帮助系统自动查询</source>
      <translation>Look up next error</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="178"/>
      <source>增加子节点</source>
      <translation>Add child node</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="179"/>
      <source>批量增加子节点</source>
      <translation>Add several child nodes</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="180"/>
      <source>前插兄节点</source>
      <translation>Insert node before</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="180"/>
      <source>后插弟节点</source>
      <translation>Insert node after</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="182"/>
      <source>引入为（系统课程树）关联棋谱</source>
      <translation>Link record (system course tree)</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="183"/>
      <source>保存为（PGNgx格式）的关联棋谱</source>
      <translation>Save as linked record (PGNgx)</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="185"/>
      <source>复制</source>
      <translation>Copy</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="185"/>
      <source>粘贴</source>
      <translation>Paste</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="187"/>
      <source>修改棋谱节点名称</source>
      <translation>Rename record node</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="189"/>
      <source>节点前移</source>
      <translation>Move node up</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="189"/>
      <source>节点后移</source>
      <translation>Move node down</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="190"/>
      <source>删除子节点保留自己</source>
      <translation>Delete children, keep node</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="191"/>
      <source>剪切节点</source>
      <translation>Cut node</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="191"/>
      <source>粘贴节点</source>
      <translation>Paste node</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="196"/>
      <source>复制局面(FEN)</source>
      <translation>Copy position (FEN)</translation>
    </message>
    <message>
      <location filename="../src/core/shell/controls.h" line="197"/>
      <source>粘贴局面(FEN)</source>
      <translation>Paste position (FEN)</translation>
    </message>
    <message>
      <location filename="../src/core/shell/edit_gate.cpp" line="35"/>
      <source>请设置[   设置为（编辑播放棋谱）状态  ]</source>
      <translation>Please choose [   Mode: edit and play records  ]</translation>
    </message>
    <message>
      <location filename="../src/core/shell/edit_gate.cpp" line="37"/>
      <source>棋谱变换模式下不支持任何编辑命令！</source>
      <translation>No editing while the board is transformed!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/edit_gate.cpp" line="39"/>
      <source>摆子结束本命令才能使用！</source>
      <translation>Finish the set-up first to use this command!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/edit_gate.cpp" line="43"/>
      <source>无法删除根节点！</source>
      <translation>The root node can't be deleted!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/edit_gate.cpp" line="45"/>
      <source>棋谱已经记载引用数量太多,不能抄18个！</source>
      <translation>The record already shows too many references: 18 is the limit!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/edit_gate.cpp" line="47"/>
      <source>先设置引用目标节点（被引用）!</source>
      <translation>Set the node to refer to (referenced node) first!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/file_helpers.cpp" line="118"/>
      <source>这是一个文件夹，不是文件，无法打开！</source>
      <translation>This is a folder, not a file, so it can't be opened!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/file_helpers.cpp" line="119"/>
      <source>这不是普通文件（是管道或设备），无法打开！</source>
      <translation>This is not an ordinary file (it is a pipe or a device), so it can't be opened!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/help_guide.h" line="15"/>
      <source>找不到使用说明！</source>
      <translation>The user guide was not found!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.cpp" line="96"/>
      <source>棋谱太大，无法导入。</source>
      <translation>The record is too big to import.</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="23"/>
      <source>本功能暂时没有实现！</source>
      <translation>This feature isn't ready yet!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="24"/>
      <source>本命令只支持内部棋谱，外部棋谱PGN或布局库不支持！</source>
      <translation>This command works only on the program's own records, not on PGN records or the opening library!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="26"/>
      <source>这个连接不是网址（http、https），也不是电脑上已有的文档，为了安全，本软件不打开它。</source>
      <translation>This link is neither a web address (http, https) nor a document on this computer, so to be safe the program won't open it.</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="71"/>
      <source>运行</source>
      <translation>Run</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="74"/>
      <source>从文字导入棋谱</source>
      <translation>Import record from text</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="75"/>
      <source>插入符号</source>
      <translation>Insert symbol</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="77"/>
      <source>剪切</source>
      <translation>Cut</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="78"/>
      <source>全选</source>
      <translation>Select all</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="78"/>
      <source>清空</source>
      <translation>Clear</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="79"/>
      <source>红粗</source>
      <translation>Red bold</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="79"/>
      <source>恢复字色</source>
      <translation>Normal colour</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="80"/>
      <source>字体++</source>
      <translation>Font++</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="81"/>
      <source>设置为超级连接</source>
      <translation>Make link</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="81"/>
      <source>粘贴并且自动修改</source>
      <translation>Paste and change node</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="83"/>
      <source>显示摆子窗</source>
      <translation>Show set-up panel</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="83"/>
      <source>显示标记盘点窗</source>
      <translation>Show marks panel</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="84"/>
      <source>显示辅助分析工具箱</source>
      <translation>Show analysis toolbox</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="85"/>
      <source>语音</source>
      <translation>Speech</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="86"/>
      <source>1 说英语</source>
      <translation>1 Read in English</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="86"/>
      <source>2 说中文</source>
      <translation>2 Read in Chinese</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="87"/>
      <source>3 说话呀</source>
      <translation>3 Read aloud</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="88"/>
      <source>编辑评论语句...</source>
      <translation>Edit comment phrases...</translation>
    </message>
    <message>
      <location filename="../src/core/shell/pane_menu.h" line="90"/>
      <source>3 跟我说说话</source>
      <translation>3 Talk to me</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.cpp" line="14"/>
      <source>设置前请阅读课程树上相关内容</source>
      <translation>Before changing settings, read the related pages in the course tree</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.cpp" line="14"/>
      <source>:本软件使用方法</source>
      <translation>:How to use this program</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.cpp" line="14"/>
      <source>:设置帮助</source>
      <translation>:Settings help</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.cpp" line="14"/>
      <source>:语音速度以 -2 -1为好，012可能太快了</source>
      <translation>:A speech rate of -2 or -1 works best; 0, 1 and 2 may be too fast</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.cpp" line="14"/>
      <source>:语音间隔以 3-8为好</source>
      <translation>:A remark interval of 3-8 works best</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.cpp" line="134"/>
      <source>设置保存失败！</source>
      <translation>The settings could not be saved!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="15"/>
      <source>系统设置（Pawnkin）</source>
      <translation>Settings (Pawnkin)</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="28"/>
      <source>字体大小</source>
      <translation>Font size</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="30"/>
      <source>打开PGN棋谱显示列表方式</source>
      <translation>Show the PGN game list in</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="31"/>
      <source>主程序窗口</source>
      <translation>Main window</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="31"/>
      <source>专门窗口</source>
      <translation>Own window</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="38"/>
      <source>语音提示功能</source>
      <translation>Spoken remarks</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="39"/>
      <source>少量说话</source>
      <translation>A little</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="40"/>
      <source>尽量多说</source>
      <translation>A lot</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="41"/>
      <source>提示间隔</source>
      <translation>Remark interval</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="43"/>
      <source>英文语速</source>
      <translation>English speech rate</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="46"/>
      <source>关闭或显示编辑菜单</source>
      <translation>Edit menus</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="48"/>
      <source>启动动画</source>
      <translation>Start-up animation</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="50"/>
      <source>提示棋步设置</source>
      <translation>Move hints</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="51"/>
      <source>基本</source>
      <translation>Basic</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="52"/>
      <source>合法</source>
      <translation>Legal</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="53"/>
      <source>界面语言</source>
      <translation>Interface language</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="54"/>
      <source>中文</source>
      <translation>Chinese</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="56"/>
      <source>应用设置</source>
      <translation>Apply</translation>
    </message>
    <message>
      <location filename="../src/core/shell/settings_window.h" line="56"/>
      <source>保存设置</source>
      <translation>Save</translation>
    </message>
    <message>
      <location filename="../src/core/shell/startup.cpp" line="25"/>
      <source>皇后娘娘驾到</source>
      <translation>Make way for Her Majesty the Queen!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/startup.cpp" line="27"/>
      <source>本王决定亲自出征</source>
      <translation>I, the King, shall lead my army myself!</translation>
    </message>
    <message>
      <location filename="../src/core/shell/startup.cpp" line="101"/>
      <source>英文界面无法载入，继续使用中文界面。</source>
      <translation>The English interface could not be loaded; the interface stays Chinese.</translation>
    </message>
    <message>
      <location filename="../src/core/shell/startup.h" line="19"/>
      <source>当前课程树有修改，是否保存？</source>
      <translation>The course tree has changed. Save it?</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="11"/>
      <source>小朋友，要让棋子开口说话，电脑上需要装好语音引擎 espeak-ng 和它的中文、英文语音。</source>
      <translation>Hi there! To make the pieces talk, the computer needs the speech engine espeak-ng with its Chinese and English voices.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="11"/>
      <source>安装帮助：</source>
      <translation>How to install:</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="11"/>
      <source>请大人在终端里运行：</source>
      <translation>Ask a grown-up to run this in a terminal:</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="17"/>
      <source>装好以后点主程序，设置，永久设置，点“应用设置”，就能听到声音了。</source>
      <translation>Once it is installed, choose Settings, Preferences in the main window and click “Apply”: now you can hear the pieces.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="17"/>
      <source>卸载帮助：</source>
      <translation>How to uninstall:</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="17"/>
      <source>（语音数据 espeak-ng-data 也给别的软件用，一般不要卸载。）</source>
      <translation>(Other programs use the voice data espeak-ng-data too, so it is usually best to keep it.)</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="17"/>
      <source>疑难问题：</source>
      <translation>Problems:</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="17"/>
      <source>装好了还是没有声音：看看电脑的音量和耳机，再试一下“3 跟我说说话”。</source>
      <translation>Installed but still silent: check the computer's volume and headphones, then try “3 Talk to me” again.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="17"/>
      <source>没有声卡的电脑也能正常下棋，只是听不到声音。</source>
      <translation>A computer without a sound card plays chess just as well; you just can't hear anything.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="17"/>
      <source>系统设置：</source>
      <translation>Settings:</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="17"/>
      <source>设置，永久设置，语音提示功能：关闭、少量说话、尽量多说；英文语速和提示间隔也在那里。</source>
      <translation>Settings, Preferences, Spoken remarks: Off, A little, A lot; the English speech rate and the remark interval are there too.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="17"/>
      <source>如果问题还是无法解决，点主程序，设置，</source>
      <translation>If that still doesn't help, choose Settings,</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="17"/>
      <source>永久设置，关闭语音提示功能。</source>
      <translation>Preferences in the main window and turn Spoken remarks off.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="17"/>
      <source>确保软件正常运行。</source>
      <translation>That keeps the program working normally.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="37"/>
      <source>可以使用</source>
      <translation>ready</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="37"/>
      <source>还不能用，请按下面的帮助安装</source>
      <translation>not ready yet, please install it as the help below says</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="38"/>
      <source>中文语音（%1）：%2</source>
      <translation>Chinese voice (%1): %2</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="38"/>
      <source>英文语音（%1）：%2</source>
      <translation>English voice (%1): %2</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="48"/>
      <source>请在终端里运行 sudo apt-get remove espeak-ng 卸载</source>
      <translation>To uninstall it, run sudo apt-get remove espeak-ng in a terminal</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.cpp" line="50"/>
      <source>请在终端里运行 sudo apt-get install %1 安装</source>
      <translation>To install it, run in a terminal: sudo apt-get install %1</translation>
    </message>
    <message>
      <location filename="../src/core/speech/engine_window.h" line="17"/>
      <source>引擎已经安装，是否卸载？</source>
      <translation>The engine is already installed. Uninstall it?</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="106"/>
      <source>吃你个后。</source>
      <translation>I take your queen.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="110"/>
      <source>吃你个车。</source>
      <translation>I take your rook.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="114"/>
      <source>吃你个马。</source>
      <translation>I take your knight.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="118"/>
      <source>吃你个象。</source>
      <translation>I take your bishop.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="122"/>
      <source>吃你个兵。</source>
      <translation>I take your pawn.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="144"/>
      <source>皇天。</source>
      <translation>Good heavens!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="144"/>
      <source>高手啊。</source>
      <translation>What a master!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="144"/>
      <source>你不是我对手吧。</source>
      <translation>You're no match for me, are you?</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="144"/>
      <source>小妹妹，手下留情啊。</source>
      <translation>Go easy on me, little sister!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="145"/>
      <source>高，实在是高。</source>
      <translation>Clever, really clever!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="145"/>
      <source>大哥，你高！</source>
      <translation>Big brother, you're good!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="145"/>
      <source>小弟弟，你厉害！</source>
      <translation>Little brother, you're amazing!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="154"/>
      <source>皇天, 噢我的天。</source>
      <translation>Good heavens, oh my!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="156"/>
      <source>你水平高。</source>
      <translation>You play really well.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="157"/>
      <source>你要输了吧。</source>
      <translation>You're going to lose, aren't you?</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="158"/>
      <source>你是高手啊。</source>
      <translation>You're a real master!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="159"/>
      <source>手下留情啊，大哥。</source>
      <translation>Go easy on me, big brother!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="160"/>
      <source>你是国际象棋大师啊。</source>
      <translation>You're a chess grandmaster!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="161"/>
      <source>爸爸妈妈来帮我一把。</source>
      <translation>Mum, Dad, come and help me!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="162"/>
      <source>哥哥姐姐帮我一把。</source>
      <translation>Big brother, big sister, help me!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="163"/>
      <source>看来我要赢了</source>
      <translation>Looks like I'm going to win</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="164"/>
      <source>你是超级杀手啊。</source>
      <translation>You're unstoppable!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="260"/>
      <source>我是国王，小步慢走。</source>
      <translation>I'm the king: I take small, slow steps.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="262"/>
      <source>皇后娘娘驾到，我斜直都能走，威力无比。</source>
      <translation>Make way for the Queen! I move straight and diagonally, and nobody is stronger.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="264"/>
      <source>我是车，横冲直撞。</source>
      <translation>I'm the rook: I charge straight ahead and sideways.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="266"/>
      <source>我是马，我跳日字格。</source>
      <translation>I'm the knight: I jump in an L shape.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="268"/>
      <source>我是大象，斜走斜吃。</source>
      <translation>I'm the bishop: I move and capture diagonally.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="270"/>
      <source>我是小兵，只能前进，斜前吃子，不敢后退。</source>
      <translation>I'm a little pawn: I only go forward, capture diagonally forward and never dare go back.</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="272"/>
      <source>我是战场！。</source>
      <translation>I'm the battlefield!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="282"/>
      <source>不要烦恼，再多提醒2次本功能是为了陪小朋友说话的</source>
      <translation>Don't worry, I'll only remind you 2 more times: this is here to chat with children</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="282"/>
      <source>你不想听</source>
      <translation>If you don't want to hear it</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="282"/>
      <source>设置/永久设置/语音提示功能</source>
      <translation>Settings/Preferences/Spoken remarks</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="282"/>
      <source>修改去啊</source>
      <translation>is where you change it</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="291"/>
      <source>还没有声音，主要原因可能是操作系统不支持！</source>
      <translation>No sound yet: most likely the operating system doesn't support it!</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="291"/>
      <source>点设置/永久设置/开启语音提示功能</source>
      <translation>Turn it on in Settings/Preferences/Spoken remarks</translation>
    </message>
    <message>
      <location filename="../src/core/speech/voices.cpp" line="299"/>
      <source>请选中棋子！</source>
      <translation>Please select a piece!</translation>
    </message>
  </context>
</TS>

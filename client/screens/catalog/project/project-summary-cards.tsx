import { FolderGit2, GitPullRequest, Server, Users } from 'lucide-react';
import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { formatCount } from '../../../core/format';
import { routes } from '../../../core/routes';
import { cx, focusRing, panelClass, Skeleton } from '../../../kit';

interface Figure {
  label: string;
  value: number;
  caption: string;
  icon: ReactNode;
  to?: string;
}

function FigureCard({ figure }: { figure: Figure }) {
  const body = (
    <>
      <div className="flex items-center justify-between text-2xs font-semibold tracking-wide text-fg-3 uppercase">
        <span>{figure.label}</span>
        <span aria-hidden className="[&_svg]:size-3.5">
          {figure.icon}
        </span>
      </div>
      <p className="text-2xl font-semibold text-fg-strong tabular-nums">
        {formatCount(figure.value)}
      </p>
      <p className="truncate text-sm text-fg-muted">{figure.caption}</p>
    </>
  );
  const className = cx(panelClass(), 'flex flex-col gap-1 p-3');
  return figure.to ? (
    <Link to={figure.to} className={cx(className, 'hover:border-line-strong', focusRing)}>
      {body}
    </Link>
  ) : (
    <div className={className}>{body}</div>
  );
}

export function ProjectSummaryCards({
  loading,
  repositories,
  openPullRequests,
  environments,
  activeEnvironments,
  members,
}: {
  loading: boolean;
  repositories: number;
  openPullRequests: number;
  environments: number;
  activeEnvironments: number;
  members: number;
}) {
  const figures: Figure[] = [
    {
      label: 'Repositories',
      value: repositories,
      caption: repositories === 0 ? 'Nothing connected yet' : 'Connected to this project',
      icon: <FolderGit2 />,
      to: routes.repositories(),
    },
    {
      label: 'Open pull requests',
      value: openPullRequests,
      caption: openPullRequests === 0 ? 'Nothing in flight' : 'Across every repository',
      icon: <GitPullRequest />,
      to: routes.pullRequests(),
    },
    {
      label: 'Environments',
      value: environments,
      caption: `${activeEnvironments} active`,
      icon: <Server />,
      to: routes.environments(),
    },
    {
      label: 'Members',
      value: members,
      caption: 'With access to this organization',
      icon: <Users />,
    },
  ];
  return (
    <section aria-label="Project summary" className="grid grid-cols-2 gap-3 xl:grid-cols-4">
      {loading
        ? figures.map((figure) => (
            <Skeleton key={figure.label} shape="block" className="h-[92px]" />
          ))
        : figures.map((figure) => <FigureCard key={figure.label} figure={figure} />)}
    </section>
  );
}

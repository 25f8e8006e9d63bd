import { GitBranch, GitPullRequest, Star } from 'lucide-react';
import type { ReactNode } from 'react';
import { formatCount } from '../../../core/format';
import { INFERRED_LANGUAGE_NOTE, inferLanguage } from '../../../core/records';
import { type Repository } from '@vantor/contract';
import { Tooltip } from '../../../kit';

// The facts are no tab stops (a list of cards would have dozens); the tooltip shows on hover
// and assistive technology reads the same words before the value.
function Fact({ tip, label, children }: { tip: string; label: string; children: ReactNode }) {
  return (
    <Tooltip content={tip}>
      <span className="inline-flex min-w-0 items-center gap-1 [&_svg]:size-3.5 [&_svg]:shrink-0">
        <span className="sr-only">{label}: </span>
        {children}
      </span>
    </Tooltip>
  );
}

/** Default branch, open pull requests, stars and the guessed language of a repository. */
export function RepositoryMeta({ repository }: { repository: Repository }) {
  const language = inferLanguage(repository);
  return (
    <div className="flex min-w-0 flex-wrap items-center gap-x-3.5 gap-y-1 text-sm text-fg-3">
      <Fact tip="Default branch" label="Default branch">
        <GitBranch aria-hidden />
        <span className="truncate font-mono text-xs">{repository.default_branch}</span>
      </Fact>
      <Fact tip="Open pull requests" label="Open pull requests">
        <GitPullRequest aria-hidden />
        <span className="tabular-nums">{formatCount(repository.open_pr_count)}</span>
      </Fact>
      <Fact tip="Stars" label="Stars">
        <Star aria-hidden />
        <span className="tabular-nums">{formatCount(repository.stars)}</span>
      </Fact>
      {language && (
        <Fact tip={`${language.name} · ${INFERRED_LANGUAGE_NOTE}`} label="Inferred language">
          <span
            aria-hidden
            className="size-1.5 shrink-0 rounded-full"
            style={{ backgroundColor: language.color }}
          />
          <span>{language.name}</span>
        </Fact>
      )}
    </div>
  );
}

import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the pull request list until it is built. */
export function PullRequestsPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Pull Requests" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will list the pull requests of the project with their status, checks and reviewers."
      />
    </div>
  );
}
